/*
 * Builds one exception message: the action, the path in double quotes, then strerror's text for
 * `error`.
 */
#include "base/FileError.h"

#include <cstring>
#include <string>

namespace glintex {

std::runtime_error FileError(std::string_view what, const std::filesystem::path& path, int error) {
  return std::runtime_error(std::string(what) + " \"" + path.string() + "\": " + std::strerror(error));
}

}  // namespace glintex
