#pragma once
// The error every picture reader and writer throws. The message names the
// file (when there is one) and the problem, e.g.
//   "/home/u/a.png": PNG image data is truncated
#include <stdexcept>
#include <string>
#include <string_view>

namespace glintex {

class PictureError : public std::runtime_error {
 public:
  // `source` is a path or other name of the data; empty for anonymous bytes.
  PictureError(std::string_view source, std::string_view problem)
      : std::runtime_error(Compose(source, problem)) {}

 private:
  static std::string Compose(std::string_view source, std::string_view problem) {
    if (source.empty()) return std::string(problem);
    std::string s;
    s.reserve(source.size() + problem.size() + 4);
    s += '"';
    s += source;
    s += "\": ";
    s += problem;
    return s;
  }
};

}  // namespace glintex
