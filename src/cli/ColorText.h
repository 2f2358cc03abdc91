#pragma once
// Colours on the command line: "#RRGGBB" (hexadecimal, either letter case).
#include <optional>
#include <string>
#include <string_view>

#include "picture/Color.h"

namespace glintex::cli {

// Nothing unless `text` is exactly "#" and six hexadecimal digits.
std::optional<Color> ParseColorText(std::string_view text);

// "#RRGGBB" with upper-case digits.
std::string ColorText(Color c);

}  // namespace glintex::cli
