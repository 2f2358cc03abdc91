#include "base/CopyFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "base/FileDescriptor.h"
#include "base/PosixIo.h"

namespace glintex {
namespace {

// Limits the recursion (and the descriptors held open, two per level).
constexpr int kMaxDepth = 256;

using Fd = FileDescriptor;

// The folder a path names, so that "Koda/" and "Koda" are the same folder.
std::string WithoutTrailingSeparator(const std::filesystem::path& folder) {
  std::string s = folder.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// A folder's identity, to recognise the destination when it lies in the source.
struct FolderId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderId&) const = default;
};

bool CopyBytes(int from, int to) {
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
  }
}

// Copies one regular file. O_EXCL refuses any existing entry, a link
// included, so nothing is overwritten and no link is written through. A copy
// that fails half-way is removed rather than left truncated.
void CopyFileAt(int srcDir, int dstDir, const std::string& name) {
  // O_NONBLOCK: if the entry was swapped for a pipe since the scan, opening
  // it must not hang; the check below then skips it.
  const Fd in(::openat(srcDir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!in.ok() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int flags = ::fcntl(in.get(), F_GETFL);
  if (flags >= 0) ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);

  Fd out(::openat(dstDir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  st.st_mode & 0777));
  if (!out.ok()) return;
  bool ok = CopyBytes(in.get(), out.get());
  if (ok) {
    const std::array<timespec, 2> times = {st.st_atim, st.st_mtim};
    ::futimens(out.get(), times.data());
  }
  ok = out.Close() && ok;
  if (!ok) ::unlinkat(dstDir, name.c_str(), 0);
}

void CopyFolderAt(int srcDir, int dstDir, const FolderId& destination, int depth, bool link) {
  for (const FolderEntry& entry : FolderEntries(srcDir)) {
    const std::string& name = entry.name;
    if (entry.kind == EntryKind::Other) continue;  // links, pipes, devices
    // A file the listing names needs no further look: linkat and the copy
    // check again what they find.
    struct stat st {};
    if (entry.kind != EntryKind::File &&
        ::fstatat(srcDir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    if (entry.kind == EntryKind::File || S_ISREG(st.st_mode)) {
      // linkat refuses an existing name, as the copy does; without the
      // follow flag a symbolic link swapped in since the scan is linked as
      // the link itself, never as its target.
      if (link && ::linkat(srcDir, name.c_str(), dstDir, name.c_str(), 0) == 0) continue;
      if (link && errno == EEXIST) continue;
      CopyFileAt(srcDir, dstDir, name);
      continue;
    }
    if (!S_ISDIR(st.st_mode) || depth >= kMaxDepth) continue;  // links, pipes, devices
    if (FolderId{st.st_dev, st.st_ino} == destination) continue;
    const Fd subSrc(
        ::openat(srcDir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!subSrc.ok()) continue;
    ::mkdirat(dstDir, name.c_str(), 0777);  // may exist already
    const Fd subDst(
        ::openat(dstDir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!subDst.ok()) continue;
    CopyFolderAt(subSrc.get(), subDst.get(), destination, depth + 1, link);
  }
}

void PlaceFolder(const std::filesystem::path& source, const std::filesystem::path& destination,
                 bool link) {
  const std::string from = WithoutTrailingSeparator(source);
  const std::string to = WithoutTrailingSeparator(destination);
  if (from.empty() || to.empty()) return;

  std::error_code ec;
  std::filesystem::create_directories(to, ec);
  const Fd srcDir(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const Fd dstDir(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!srcDir.ok() || !dstDir.ok()) return;
  struct stat st {};
  if (::fstat(dstDir.get(), &st) != 0) return;
  CopyFolderAt(srcDir.get(), dstDir.get(), FolderId{st.st_dev, st.st_ino}, 0, link);
}

}  // namespace

void CopyFolder(const std::filesystem::path& source, const std::filesystem::path& destination) {
  PlaceFolder(source, destination, false);
}

void LinkOrCopyFolder(const std::filesystem::path& source,
                      const std::filesystem::path& destination) {
  PlaceFolder(source, destination, true);
}

}  // namespace glintex
