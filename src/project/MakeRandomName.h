#pragma once
// Random names for the script's array, picture folders and template files:
// eight characters from 0-9 and A-Y (the first always a letter), "_", and
// three more, e.g. "KQ7M2XA9_B3T".
#include <filesystem>
#include <functional>
#include <string>

#include "base/RandomSource.h"

namespace glintex {

// Draws names until `isTaken` is false for one. Each character costs one or
// more draws from `random` (0..42; codes outside 0-9/A-Y are drawn again).
std::string MakeRandomName(RandomSource& random,
                           const std::function<bool(const std::string&)>& isTaken);

// Draws names until none names an existing file or folder in `buttonsFolder`.
std::string MakeRandomName(RandomSource& random, const std::filesystem::path& buttonsFolder);

}  // namespace glintex
