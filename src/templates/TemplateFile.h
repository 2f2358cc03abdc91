#pragma once
// How a new template file is named and what picture it holds.
#include <filesystem>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "picture/Bitmap.h"

namespace glintex {

// A fresh MakeRandomName stem (eight characters of 0-9 and A-Y, "_", three
// more), drawn again while any of `folders` holds an entry named the stem or
// the stem plus ".png", so that no existing file is ever written over.
std::string NewTemplateStem(RandomSource& random,
                            const std::vector<std::filesystem::path>& folders);

// A copy of `picture` marked transparent with the colour of its pixel (1,1),
// the second pixel of the second row, so a frame drawn around the button stays
// opaque. A picture without that pixel (narrower or lower than 2) is left
// opaque: it has no colour to take.
Bitmap TemplatePicture(const Bitmap& picture);

}  // namespace glintex
