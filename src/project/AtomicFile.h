#pragma once
// Writing files so that a crash or a full disk never leaves a half-written
// file in place of a good one: the bytes go to a temporary file in the
// target's own folder, are flushed, and the temporary file is renamed over
// the target.
#include <filesystem>
#include <string_view>

namespace glintex {

// Throws std::runtime_error with the path and the reason on failure; the
// target is then unchanged and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Reads a whole file; throws std::runtime_error when it cannot be read or is
// larger than `maxBytes`.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::size_t maxBytes = std::size_t{1} << 30);

}  // namespace glintex
