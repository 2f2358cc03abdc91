#include "base/LeftoverFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "base/FileCopy.h"
#include "base/FileDescriptor.h"
#include "base/FolderEntries.h"

namespace glintex {
namespace {

// Limits the recursion (and the descriptors held open, two per level).
constexpr int kMaxDepth = 256;

int OpenFolderAt(int dirFd, const std::string& name) {
  return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameLinkTarget(int dirA, int dirB, const std::string& name) {
  std::array<char, 4096> a{};
  std::array<char, 4096> b{};
  const ssize_t na = ::readlinkat(dirA, name.c_str(), a.data(), a.size());
  const ssize_t nb = ::readlinkat(dirB, name.c_str(), b.data(), b.size());
  return na >= 0 && na == nb && std::string_view(a.data(), static_cast<std::size_t>(na)) ==
                                    std::string_view(b.data(), static_cast<std::size_t>(nb));
}

// Moves `name` from `fromDir` into `toDir` unless something of that name is
// there by now.
void MoveBack(int fromDir, int toDir, const std::string& name) {
  if (::renameat2(fromDir, name.c_str(), toDir, name.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL) return;
  // A file system without RENAME_NOREPLACE: look first.
  struct stat st {};
  if (::fstatat(toDir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return;
  ::renameat(fromDir, name.c_str(), toDir, name.c_str());
}

struct Place {
  int leftover;  // the folder being tidied
  int live;      // the live folder at the same place, -1 when it has none
  bool top;      // directly inside the leftover folder, where owned names count
};

// A non-folder entry that may go: the program's own, or a second name or an
// exact copy of the live folder's entry of that name.
bool Disposable(const Place& at, const std::string& name, const struct stat& st,
                const struct stat* live, const OwnedNames& owned) {
  if (live != nullptr && SameInode(st, *live)) return true;
  if (std::string_view(name).ends_with(kPartialCopyEnding)) return true;
  if (at.top && S_ISREG(st.st_mode) && owned(name)) return true;
  if (live == nullptr) return false;
  if (S_ISREG(st.st_mode) && S_ISREG(live->st_mode)) {
    return SameFileContents(at.leftover, name, at.live, name);
  }
  if (S_ISLNK(st.st_mode) && S_ISLNK(live->st_mode)) return SameLinkTarget(at.leftover, at.live, name);
  return false;
}

void Tidy(const Place& at, const OwnedNames& owned, int depth) {
  for (const FolderEntry& entry : FolderEntries(at.leftover)) {
    const std::string& name = entry.name;
    struct stat st {};
    if (::fstatat(at.leftover, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    struct stat liveSt {};
    const bool inLive =
        at.live >= 0 && ::fstatat(at.live, name.c_str(), &liveSt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!S_ISDIR(st.st_mode)) {
      if (Disposable(at, name, st, inLive ? &liveSt : nullptr, owned)) {
        ::unlinkat(at.leftover, name.c_str(), 0);
      } else if (!inLive && at.live >= 0) {
        MoveBack(at.leftover, at.live, name);
      }
      continue;
    }
    if (!inLive) {
      if (at.live >= 0) MoveBack(at.leftover, at.live, name);
      continue;
    }
    if (!S_ISDIR(liveSt.st_mode) || depth >= kMaxDepth) continue;
    const FileDescriptor sub(OpenFolderAt(at.leftover, name));
    const FileDescriptor liveSub(OpenFolderAt(at.live, name));
    if (!sub.ok() || !liveSub.ok()) continue;
    Tidy({sub.get(), liveSub.get(), false}, owned, depth + 1);
    ::unlinkat(at.leftover, name.c_str(), AT_REMOVEDIR);  // refused while anything is left
  }
}

}  // namespace

bool TidyLeftoverFolder(int parentDir, const std::string& leftover, const std::string& live,
                        const OwnedNames& owned) {
  {
    const FileDescriptor folder(OpenFolderAt(parentDir, leftover));
    if (!folder.ok()) return errno == ENOENT;
    const FileDescriptor liveFolder(OpenFolderAt(parentDir, live));
    Tidy({folder.get(), liveFolder.ok() ? liveFolder.get() : -1, true}, owned, 0);
  }
  return ::unlinkat(parentDir, leftover.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

}  // namespace glintex
