#pragma once
// Random letters for the names of temporary files and folders, so that two
// writers never pick the same one.
#include <string>
#include <string_view>

namespace glintex {

inline constexpr std::string_view kTempNameLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

// `count` letters from kTempNameLetters; safe to call from several threads.
std::string RandomTempLetters(std::size_t count);

// True when `text` is exactly `count` letters from kTempNameLetters.
bool IsTempLetters(std::string_view text, std::size_t count);

}  // namespace glintex
