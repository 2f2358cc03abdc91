#pragma once
// A member of a project file that cannot be read: the project is refused
// rather than opened with part of its content missing. The message names
// the member and says what is wrong.
#include <stdexcept>

namespace glintex {

class ProjectMemberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace glintex
