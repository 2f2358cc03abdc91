#pragma once
// What the program knows about the open project besides its content: the
// file it came from and the flags that record unsaved changes.
#include <string>

namespace glintex {

struct ProjectState {
  std::string ProjectFile;      // path of the project last opened or saved; empty when none
  bool ProjectChanged = false;  // the project has changes not yet saved
  bool ButtonChanged = false;   // the workshop picture has changes not yet saved as a template
  bool Loading = false;         // a project is being opened: no "No Pics in Folder" warning
};

}  // namespace glintex
