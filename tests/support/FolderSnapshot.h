#pragma once
// What a folder tree holds, entry by entry (its kind and its bytes, or the
// target of a link), to check that something left a tree exactly as it was.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <system_error>

#include "base/AtomicFile.h"

namespace glintex::testing {

struct SnapshotEntry {
  char kind = '?';    // 'f' file, 'd' folder, 'l' link, '?' anything else
  std::string bytes;  // a file's bytes, a link's target
  bool operator==(const SnapshotEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SnapshotEntry& e) {
  return out << e.kind << ":" << e.bytes.substr(0, 40);
}

// Relative path -> entry; empty for a missing folder.
using FolderSnapshot = std::map<std::string, SnapshotEntry>;

inline FolderSnapshot SnapshotOf(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  FolderSnapshot snapshot;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    SnapshotEntry entry;
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) {
      entry.kind = 'l';
      entry.bytes = fs::read_symlink(it->path()).string();
    } else if (fs::is_directory(status)) {
      entry.kind = 'd';
    } else if (fs::is_regular_file(status)) {
      entry.kind = 'f';
      entry.bytes = ReadWholeFile(it->path());
    }
    snapshot[it->path().lexically_relative(root).string()] = entry;
  }
  return snapshot;
}

// The inode of `path` (not followed through a link): a file kept in place
// keeps it.
inline ino_t InodeOf(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The names in `root` (at any depth) that only a replacement in progress
// writes: staging and old folders, unfinished copies, temporary files.
inline std::string TemporaryEntriesIn(const std::filesystem::path& root) {
  std::string found;
  for (const auto& [path, entry] : SnapshotOf(root)) {
    if (path.find(".glintex-") != std::string::npos || path.find(".tmp-") != std::string::npos) {
      found += path + " ";
    }
  }
  return found;
}

}  // namespace glintex::testing
