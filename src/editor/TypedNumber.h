#pragma once
// Reading a whole number the user typed into a number box.
#include <optional>
#include <string_view>

namespace glintex {

// What the user typed into a number box, read as a whole number: blanks
// around it and one leading sign are allowed, nothing else. A number too long
// for an int reads as the int's nearest end, so that limiting it to a box's
// range still lands on the right end. Nothing for anything that is not a
// whole number ("", "-", "1.5", "12px").
std::optional<int> ReadTypedNumber(std::string_view text);

}  // namespace glintex
