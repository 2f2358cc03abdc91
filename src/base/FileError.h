#pragma once
// The one form of a failed file operation's message: what failed, the path
// in quotes, and the system's reason ("cannot write "/site/pics/normal_0.png":
// No space left on device").
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace glintex {

std::runtime_error FileError(std::string_view what, const std::filesystem::path& path, int error);

}  // namespace glintex
