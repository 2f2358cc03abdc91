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

// What the folder listing says an entry is. Unknown where the file system
// does not say; the caller then asks with fstatat. The kind is as of the
// scan: code that must not be fooled by an entry swapped since then checks
// again when it opens or links the entry.
enum class EntryKind { File, Folder, Other, Unknown };

struct FolderEntry {
  std::string name;
  EntryKind kind = EntryKind::Unknown;
};

// The entries of an open folder, without "." and "..", read in full before
// the caller changes anything so that its changes do not disturb the scan.
// Empty when the folder cannot be read. `dirFd` stays open.
std::vector<FolderEntry> FolderEntries(int dirFd);

}  // namespace glintex
