#include "base/StagedFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/FileCopy.h"
#include "base/FileError.h"
#include "base/FileWrites.h"
#include "base/FolderEntries.h"
#include "base/TempNames.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Limits the recursion into the user's sub-folders (and the descriptors
// held open, two per level).
constexpr int kMaxDepth = 256;
constexpr std::size_t kTempLetterCount = 8;
// ".NAME" + one of these + letters: the staging folder (which holds the old
// folder after an exchange), and the old folder where two renames replace
// the exchange.
constexpr std::string_view kNewMark = ".glintex-new-";
constexpr std::string_view kOldMark = ".glintex-old-";

int OpenFolderAt(int dirFd, const std::string& name) {
  return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string TempFolderName(const std::string& target, std::string_view mark) {
  return "." + target + std::string(mark) + RandomTempLetters(kTempLetterCount);
}

// True when `name` is a temporary folder name of `target` with `mark`.
bool IsTempFolderOf(std::string_view name, const std::string& target, std::string_view mark) {
  if (!name.starts_with(".")) return false;
  name.remove_prefix(1);
  if (!name.starts_with(target)) return false;
  name.remove_prefix(target.size());
  if (!name.starts_with(mark)) return false;
  name.remove_prefix(mark.size());
  return IsTempLetters(name, kTempLetterCount);
}

std::vector<FolderEntry> ListOrThrow(int dirFd, const fs::path& shown) {
  int error = 0;
  std::vector<FolderEntry> entries = FolderEntries(dirFd, &error);
  if (error != 0) throw FileError("cannot read", shown, error);
  return entries;
}

// The target as a folder name: a trailing separator dropped, a link to a
// folder followed to where it leads.
fs::path ResolveTarget(fs::path target) {
  target = target.lexically_normal();
  if (!target.has_filename()) target = target.parent_path();
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
  const fs::path resolved = fs::canonical(target, ec);
  if (ec) throw FileError("cannot write", target, ec.value());
  return resolved;
}

}  // namespace

StagedFolder::StagedFolder(fs::path target, OwnedNames owned)
    : target_(ResolveTarget(std::move(target))),
      parent_(target_.has_parent_path() ? target_.parent_path() : fs::path(".")),
      name_(target_.filename().string()),
      owned_(std::move(owned)),
      parentDir_(::open(parent_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      stagingDir_(-1) {
  if (!parentDir_.ok()) throw FileError("cannot write", target_, errno);
  // Another replacement beside this one waits here until that one is done.
  // A file system without locks goes on unlocked.
  while (::flock(parentDir_.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  struct stat st {};
  if (::fstatat(parentDir_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISDIR(st.st_mode)) {
    throw FileError("cannot write", target_, ENOTDIR);
  }
  TidyLeftovers();
  for (int attempt = 0;; ++attempt) {
    stagingName_ = TempFolderName(name_, kNewMark);
    if (MakeFolderAt(parentDir_.get(), stagingName_.c_str(), 0777)) break;
    if (errno != EEXIST || attempt >= 16) throw FileError("cannot write", target_, errno);
  }
  stagingDir_ = FileDescriptor(OpenFolderAt(parentDir_.get(), stagingName_));
  if (!stagingDir_.ok()) {
    const int error = errno;
    ::unlinkat(parentDir_.get(), stagingName_.c_str(), AT_REMOVEDIR);
    throw FileError("cannot write", target_, error);
  }
}

StagedFolder::~StagedFolder() {
  try {
    if (state_ == State::Committed) {
      Finish();
    } else if (state_ == State::Staged) {
      TidyLeftoverFolder(parentDir_.get(), stagingName_, name_, owned_);
    }
  } catch (...) {
    // Tidying is best effort; the next replacement finds what is left.
  }
}

void StagedFolder::TidyLeftovers() {
  std::vector<std::string> leftovers;
  std::vector<std::string> oldFolders;
  for (const FolderEntry& entry : FolderEntries(parentDir_.get())) {
    if (IsTempFolderOf(entry.name, name_, kOldMark)) {
      oldFolders.push_back(entry.name);
      leftovers.push_back(entry.name);
    } else if (IsTempFolderOf(entry.name, name_, kNewMark)) {
      leftovers.push_back(entry.name);
    }
  }
  // A run killed between the two renames that stand in for an exchange left
  // no target: its old folder comes back.
  struct stat st {};
  if (!oldFolders.empty() &&
      ::fstatat(parentDir_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
    ::renameat(parentDir_.get(), oldFolders.front().c_str(), parentDir_.get(), name_.c_str());
  }
  for (const std::string& leftover : leftovers) {
    TidyLeftoverFolder(parentDir_.get(), leftover, name_, owned_);
  }
}

void StagedFolder::PlaceFilesFrom(const fs::path& source) {
  if (state_ != State::Staged) throw std::logic_error("files are placed before the commit");
  const FileDescriptor from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!from.ok()) throw FileError("cannot read", source, errno);
  for (const FolderEntry& entry : ListOrThrow(from.get(), source)) {
    const std::string& name = entry.name;
    if (entry.kind == EntryKind::Folder || entry.kind == EntryKind::Other || !owned_(name)) continue;
    struct stat st {};
    if (entry.kind == EntryKind::Unknown &&
        (::fstatat(from.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))) {
      continue;
    }
    if (LinkAt(from.get(), name.c_str(), stagingDir_.get(), name.c_str())) continue;
    if (!LinkRefused(errno)) throw FileError("cannot write", target_ / name, errno);
    if (!CopyFileAt(from.get(), name, stagingDir_.get(), name)) {
      if (errno == EINVAL) continue;  // no longer a regular file
      throw FileError("cannot write", target_ / name, errno);
    }
  }
}

void StagedFolder::Carry(int fromDir, int toDir, const std::string& name, const fs::path& shown,
                         dev_t device, int depth) {
  struct stat st {};
  if (::fstatat(fromDir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;  // removed meanwhile
    throw FileError("cannot read", shown, errno);
  }
  if (S_ISDIR(st.st_mode)) {
    if (st.st_dev != device) throw FileError("cannot keep", shown, EXDEV);  // a mount point
    if (depth >= kMaxDepth) throw FileError("cannot keep", shown, ELOOP);
    CarryFolder(fromDir, toDir, name, shown, device, depth);
    std::array<timespec, 2> times = {st.st_atim, st.st_mtim};
    const FileDescriptor made(OpenFolderAt(toDir, name));
    if (made.ok()) {
      // Made writable for the copy; now as it was (owner and times as far as allowed).
      ::fchmod(made.get(), st.st_mode & 07777);
      [[maybe_unused]] const int owner = ::fchown(made.get(), st.st_uid, st.st_gid);
      ::futimens(made.get(), times.data());
    }
    return;
  }
  if (LinkAt(fromDir, name.c_str(), toDir, name.c_str())) return;
  const int linkError = errno;
  if (!LinkRefused(linkError)) throw FileError("cannot keep", shown, linkError);
  if (S_ISREG(st.st_mode)) {
    // Copied under a name that marks it unfinished until it is whole.
    const std::string part = name + std::string(kPartialCopyEnding);
    if (!CopyFileAt(fromDir, name, toDir, part)) throw FileError("cannot keep", shown, errno);
    if (!RenameAt(toDir, part.c_str(), toDir, name.c_str())) {
      const int error = errno;
      ::unlinkat(toDir, part.c_str(), 0);
      throw FileError("cannot keep", shown, error);
    }
    return;
  }
  if (S_ISLNK(st.st_mode)) {
    std::array<char, 4096> linkTarget{};
    const ssize_t n = ::readlinkat(fromDir, name.c_str(), linkTarget.data(), linkTarget.size() - 1);
    if (n < 0) throw FileError("cannot read", shown, errno);
    if (static_cast<std::size_t>(n) >= linkTarget.size() - 1) {
      throw FileError("cannot keep", shown, ENAMETOOLONG);
    }
    if (!MakeSymbolicLinkAt(linkTarget.data(), toDir, name.c_str())) {
      throw FileError("cannot keep", shown, errno);
    }
    return;
  }
  throw FileError("cannot keep", shown, linkError);  // a pipe, socket or device where links fail
}

void StagedFolder::CarryFolder(int fromDir, int toDir, const std::string& name, const fs::path& shown,
                               dev_t device, int depth) {
  if (!MakeFolderAt(toDir, name.c_str(), 0700)) throw FileError("cannot keep", shown, errno);
  const FileDescriptor from(OpenFolderAt(fromDir, name));
  if (!from.ok()) throw FileError("cannot read", shown, errno);
  const FileDescriptor to(OpenFolderAt(toDir, name));
  if (!to.ok()) throw FileError("cannot keep", shown, errno);
  for (const FolderEntry& entry : ListOrThrow(from.get(), shown)) {
    Carry(from.get(), to.get(), entry.name, shown / entry.name, device, depth + 1);
  }
}

void StagedFolder::Commit() {
  if (state_ != State::Staged) throw std::logic_error("a staged folder is committed once");
  newNames_.clear();
  for (const FolderEntry& entry : ListOrThrow(stagingDir_.get(), target_)) newNames_.insert(entry.name);

  const FileDescriptor targetDir(OpenFolderAt(parentDir_.get(), name_));
  if (!targetDir.ok() && errno != ENOENT) throw FileError("cannot read", target_, errno);
  if (targetDir.ok()) {
    struct stat st {};
    if (::fstat(targetDir.get(), &st) != 0) throw FileError("cannot read", target_, errno);
    for (const FolderEntry& entry : ListOrThrow(targetDir.get(), target_)) {
      if (newNames_.contains(entry.name)) continue;
      Carry(targetDir.get(), stagingDir_.get(), entry.name, target_ / entry.name, st.st_dev, 0);
    }
    ::fchmod(stagingDir_.get(), st.st_mode & 07777);
    [[maybe_unused]] const int owner = ::fchown(stagingDir_.get(), st.st_uid, st.st_gid);
  }
  // One flush for every new file and name: they are all on this file system.
  if (!SyncFileSystem(stagingDir_.get())) throw FileError("cannot write", target_, errno);
  PutInPlace(targetDir.ok());
  ::fsync(parentDir_.get());  // the new name on the disk; a folder that refuses keeps it all the same
  state_ = State::Committed;
}

void StagedFolder::PutInPlace(bool targetExists) {
  const int dir = parentDir_.get();
  const char* staging = stagingName_.c_str();
  const char* target = name_.c_str();
  if (!targetExists) {
    oldName_.clear();
    if (RenameAt(dir, staging, dir, target, RENAME_NOREPLACE)) return;
    if (errno != EINVAL || !RenameAt(dir, staging, dir, target)) {
      throw FileError("cannot write", target_, errno);
    }
    return;
  }
  if (RenameAt(dir, staging, dir, target, RENAME_EXCHANGE)) {
    oldName_ = stagingName_;  // the old folder now has the staging folder's name
    return;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    throw FileError("cannot write", target_, errno);
  }
  // No exchange here: the old folder steps aside, the new one takes its
  // name. A kill between the two leaves the old folder for the next run to
  // put back.
  const std::string old = TempFolderName(name_, kOldMark);
  if (!RenameAt(dir, target, dir, old.c_str())) throw FileError("cannot write", target_, errno);
  if (!RenameAt(dir, staging, dir, target)) {
    const int error = errno;
    ::renameat(dir, old.c_str(), dir, target);
    throw FileError("cannot write", target_, error);
  }
  oldName_ = old;
}

void StagedFolder::Revert() {
  if (state_ != State::Committed) throw std::logic_error("only a committed folder is reverted");
  const int dir = parentDir_.get();
  const char* staging = stagingName_.c_str();
  const char* target = name_.c_str();
  bool back = false;
  if (oldName_.empty()) {
    back = RenameAt(dir, target, dir, staging, RENAME_NOREPLACE) ||
           (errno == EINVAL && RenameAt(dir, target, dir, staging));
  } else if (oldName_ == stagingName_) {
    back = RenameAt(dir, staging, dir, target, RENAME_EXCHANGE);
  } else {
    back = RenameAt(dir, target, dir, staging) && RenameAt(dir, oldName_.c_str(), dir, target);
  }
  if (!back) throw FileError("cannot put back", target_, errno);
  oldName_.clear();
  state_ = State::Staged;
}

void StagedFolder::Finish() {
  if (state_ != State::Committed) return;
  state_ = State::Finished;
  const FileDescriptor live(OpenFolderAt(parentDir_.get(), name_));
  if (live.ok()) {
    for (const FolderEntry& entry : FolderEntries(live.get())) {
      if (newNames_.contains(entry.name) || !owned_(entry.name)) continue;
      struct stat st {};
      if (::fstatat(live.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode)) {
        ::unlinkat(live.get(), entry.name.c_str(), 0);
      }
    }
  }
  if (!oldName_.empty()) TidyLeftoverFolder(parentDir_.get(), oldName_, name_, owned_);
}

}  // namespace glintex
