#include "base/FolderTools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/FileDescriptor.h"
#include "base/FolderEntries.h"

namespace glintex {
namespace {

// Limits the recursion (and the descriptors held open, one per level).
constexpr int kMaxDepth = 256;

using Fd = FileDescriptor;

std::string WithoutTrailingSeparator(const std::filesystem::path& folder) {
  std::string s = folder.string();
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

int OpenFolder(int parentFd, const char* name) {
  return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder, not a link to one. The listing's word is taken where it gives
// one: deleting a non-folder entry never removes a folder (unlinkat refuses
// those), so an entry swapped since the scan can do no harm.
bool IsRealFolder(int dirFd, const FolderEntry& entry) {
  if (entry.kind != EntryKind::Unknown) return entry.kind == EntryKind::Folder;
  struct stat st {};
  return ::fstatat(dirFd, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISDIR(st.st_mode);
}

void MakeWritable(int dirFd) {
  struct stat st {};
  if (::fstat(dirFd, &st) == 0) ::fchmod(dirFd, st.st_mode | S_IRWXU);
}

// Deletes `name` (a non-folder, or with `flags` AT_REMOVEDIR an empty
// folder). On Linux what refuses a deletion is a folder we may not write to,
// never the entry's own mode bits, so on refusal the folder is made writable
// and the deletion tried once more.
void DeleteEntry(int dirFd, const std::string& name, int flags) {
  if (::unlinkat(dirFd, name.c_str(), flags) == 0) return;
  if (errno != EACCES && errno != EPERM) return;
  MakeWritable(dirFd);
  ::unlinkat(dirFd, name.c_str(), flags);
}

void EmptyTreeAt(int dirFd, bool recurse, int depth) {
  for (const FolderEntry& entry : FolderEntries(dirFd)) {
    const std::string& name = entry.name;
    if (!IsRealFolder(dirFd, entry)) {
      DeleteEntry(dirFd, name, 0);
      continue;
    }
    if (!recurse || name[0] == '.' || depth >= kMaxDepth) continue;
    int subFd = OpenFolder(dirFd, name.c_str());
    if (subFd < 0 && errno == EACCES) {
      // A folder we may not read is made readable first, as its owner may.
      struct stat st {};
      if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
        ::fchmodat(dirFd, name.c_str(), st.st_mode | S_IRWXU, 0);
      }
      subFd = OpenFolder(dirFd, name.c_str());
    }
    const Fd sub(subFd);
    if (!sub.ok()) continue;
    EmptyTreeAt(sub.get(), true, depth + 1);
    DeleteEntry(dirFd, name, AT_REMOVEDIR);
  }
}

}  // namespace

void EmptyFolderFiles(const std::filesystem::path& folder, std::string_view keep) {
  const std::string path = WithoutTrailingSeparator(folder);
  if (path.empty()) return;
  const Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok()) return;
  for (const FolderEntry& entry : FolderEntries(dir.get())) {
    if (entry.name == keep || IsRealFolder(dir.get(), entry)) continue;
    ::unlinkat(dir.get(), entry.name.c_str(), 0);
  }
}

void EmptyFolderTree(const std::filesystem::path& folder, bool recurse) {
  const std::string path = WithoutTrailingSeparator(folder);
  if (path.empty()) return;
  const Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok()) return;
  EmptyTreeAt(dir.get(), recurse, 0);
}

bool IsFolderEmpty(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return false;
  return it == std::filesystem::directory_iterator();
}

}  // namespace glintex
