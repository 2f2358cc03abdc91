#pragma once
// Listing a folder for the code that walks folders without following links
// out of them.
#include <string>
#include <vector>

namespace glintex {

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
// Empty when the folder cannot be read; `error`, when given, is then set to
// the reason (else to 0). `dirFd` stays open.
std::vector<FolderEntry> FolderEntries(int dirFd, int* error = nullptr);

}  // namespace glintex
