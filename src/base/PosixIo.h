#pragma once
// Small POSIX helpers shared by the code that writes files and walks folders
// without following links out of them.
#include <string>
#include <string_view>
#include <vector>

namespace glintex {

// Writes all of `data` to `fd`, retrying after interruptions. False on
// failure, with errno telling why.
bool WriteAll(int fd, std::string_view data);

// Names of the entries of an open folder, without "." and "..", read in full
// before the caller changes anything so that its changes do not disturb the
// scan. Empty when the folder cannot be read. `dirFd` stays open.
std::vector<std::string> FolderEntryNames(int dirFd);

}  // namespace glintex
