/*
 * Holds two plain POSIX helpers: WriteAll, which loops over write until every byte is out, and
 * FolderEntries, which lists an open folder through readdir, leaving out "." and "..".
 */
#include "base/PosixIo.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

namespace glintex {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write leaves the rest for the next pass of the loop.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {

EntryKind KindOf(unsigned char type) {
  switch (type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Folder;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::Other;
  }
}

}  // namespace

std::vector<FolderEntry> FolderEntries(int dirFd) {
  std::vector<FolderEntry> names;
  // The duplicate goes to fdopendir, and closedir closes it, which leaves dirFd open.
  const int copy = ::dup(dirFd);
  if (copy < 0) return names;
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    ::close(copy);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back({name, KindOf(e->d_type)});
  }
  ::closedir(dir);
  return names;
}

}  // namespace glintex
