#pragma once
// The kind of picture a file name announces, by its extension alone.
#include <string_view>

namespace glintex {

// 3 for ".bmp", 2 for ".png", 1 for ".jpg" or ".jpeg", 0 for anything else;
// letter case is ignored.
int PictureKind(std::string_view fileName);

}  // namespace glintex
