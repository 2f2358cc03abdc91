#pragma once
// Extracting the members of a project file (".glx").
#include <filesystem>
#include <string>
#include <vector>

namespace glintex {

// Reads the whole container, checks it (ParseProjectContainer), and only
// then writes every member but the marker into `destinationFolder` (created
// when missing), replacing files of the same names, each with its stored
// modification time (stamps that are no real time leave the time of
// writing). Returns the names written, in container order.
//
// A damaged container throws ContainerError before anything is written;
// a file that cannot be read or written throws std::runtime_error. Nothing
// is ever written outside `destinationFolder`. Callers unpack into a fresh
// folder, check what came out, and only then let it replace an open project:
// after a write failure the folder may hold some of the members.
// Cost: the container is held in memory once.
std::vector<std::string> UnpackProject(const std::filesystem::path& containerPath,
                                       const std::filesystem::path& destinationFolder);

}  // namespace glintex
