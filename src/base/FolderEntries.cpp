/*
 * Reads an open folder in full through readdir into names and kinds, mapping each d_type to an
 * EntryKind. Any failure is reported through errno and, when given, the out parameter.
 */
#include "base/FolderEntries.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

namespace glintex {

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

std::vector<FolderEntry> FolderEntries(int dirFd, int* error) {
  std::vector<FolderEntry> names;
  const auto fail = [&] {
    if (error != nullptr) *error = errno;
    names.clear();
    return names;
  };
  if (error != nullptr) *error = 0;
  // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate keeps
  // dirFd open for the caller.
  const int copy = ::dup(dirFd);
  if (copy < 0) return fail();
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    const int err = errno;
    ::close(copy);
    errno = err;
    return fail();
  }
  ::rewinddir(dir);
  int err = 0;
  for (;;) {
    errno = 0;  // readdir's end and its failure differ only in errno
    const dirent* e = ::readdir(dir);
    if (e == nullptr) {
      err = errno;
      break;
    }
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back({name, KindOf(e->d_type)});
  }
  ::closedir(dir);
  // A read error drops the names gathered so far.
  if (err != 0) {
    errno = err;
    return fail();
  }
  return names;
}

}  // namespace glintex
