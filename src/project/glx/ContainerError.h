#pragma once
// A project file (".glx") that cannot be read as a container, or a member
// that cannot be stored in one. The message says what is wrong.
#include <stdexcept>
#include <string>

namespace glintex {

class ContainerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace glintex
