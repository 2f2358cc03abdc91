/*
 * Implements atomic replacement through StagedFile. The constructor creates a fresh temporary file
 * beside the target under a random name, retrying when the name is taken, and writes the bytes.
 * Flush optionally syncs the file and then closes it. Commit renames the file over the target and,
 * in durable mode, syncs the folder. Each failing step removes the temporary file before throwing,
 * and the destructor removes any that was not committed. Leftover files are recognised by the same
 * mark and letter count that TempSuffix uses.
 */
#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/FileDescriptor.h"
#include "base/FileError.h"
#include "base/FileWrites.h"
#include "base/FolderEntries.h"
#include "base/TempNames.h"

namespace glintex {
namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempLetterCount = 8;

std::string TempSuffix() { return std::string(kTempMark) + RandomTempLetters(kTempLetterCount); }

bool IsTempNameOf(std::string_view name, std::string_view target) {
  // Target "a.ini" matches "a.ini.tmp-" followed by eight letters that IsTempLetters accepts; a
  // shorter tail does not match.
  if (!name.starts_with(target)) return false;
  name.remove_prefix(target.size());
  if (!name.starts_with(kTempMark)) return false;
  name.remove_prefix(kTempMark.size());
  return IsTempLetters(name, kTempLetterCount);
}

// Flushes the folder entry that the rename changed, so that the new name
// survives a power cut too. The new contents are already in place when this
// runs; a folder that cannot be flushed (some file systems refuse) leaves
// them there and is not reported.
void SyncFolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  // A bare file name lives in the current folder.
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

}  // namespace

StagedFile::StagedFile(std::filesystem::path target, std::string_view bytes, WriteMode mode)
    : target_(std::move(target)), temp_(target_.string() + TempSuffix()), mode_(mode) {
  fd_ = CreateFileAt(AT_FDCWD, temp_.c_str(), 0644);
  // A name a killed writer left (or another writer holds): another one.
  for (int attempt = 0; fd_ < 0 && errno == EEXIST && attempt < 16; ++attempt) {
    // At most 17 names are tried: the first one plus 16 retries.
    temp_ = target_.string() + TempSuffix();
    fd_ = CreateFileAt(AT_FDCWD, temp_.c_str(), 0644);
  }
  if (fd_ < 0) throw FileError("cannot write", target_, errno);
  if (!WriteAll(fd_, bytes)) {
    // errno is saved because the close and unlink in Discard may change it.
    const int err = errno;
    Discard();
    throw FileError("cannot write", target_, err);
  }
}

StagedFile::~StagedFile() {
  if (!committed_) Discard();
}

void StagedFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(temp_.c_str());
}

void StagedFile::Flush() {
  const auto fail = [&](int err) {
    Discard();
    return FileError("cannot write", target_, err);
  };
  if (committed_ || fd_ < 0) throw std::logic_error("a staged file is flushed once");
  if (mode_ == WriteMode::Durable && !SyncFile(fd_)) throw fail(errno);
  const int fd = fd_;
  // fd_ is cleared before the close, so a failed close is not closed a second time by Discard.
  fd_ = -1;
  if (!CloseWrittenFile(fd)) throw fail(errno);
  flushed_ = true;
}

void StagedFile::Commit() {
  if (committed_) throw std::logic_error("a staged file is committed once");
  // A Commit after an explicit Flush skips the second flush.
  if (!flushed_) Flush();
  if (!RenameAt(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str())) {
    const int err = errno;
    Discard();
    throw FileError("cannot write", target_, err);
  }
  // Once the rename succeeds the destructor must not discard; the folder sync after it reports
  // nothing.
  committed_ = true;
  if (mode_ == WriteMode::Durable) SyncFolderOf(target_);
}

void RemoveLeftoverTempFiles(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok()) return;
  const std::string name = target.filename().string();
  for (const FolderEntry& entry : FolderEntries(dir.get())) {
    // Folders are skipped even when their names match; removal errors are ignored.
    if (entry.kind != EntryKind::Folder && IsTempNameOf(entry.name, name)) {
      ::unlinkat(dir.get(), entry.name.c_str(), 0);
    }
  }
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         WriteMode mode) {
  StagedFile(target, bytes, mode).Commit();
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  // When the stream left errno unset, ENOENT is reported.
  if (!in) throw FileError("cannot open", path, errno ? errno : ENOENT);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw FileError("cannot read", path, EIO);
  // The size is checked before the buffer is allocated, so an oversized file never gets one.
  if (static_cast<unsigned long long>(size) > maxBytes) {
    throw std::runtime_error("\"" + path.string() + "\" is too large");
  }
  in.seekg(0, std::ios::beg);
  std::string data(static_cast<std::size_t>(size), '\0');
  // An empty file skips the read and returns an empty string.
  if (size > 0 && !in.read(data.data(), size)) throw FileError("cannot read", path, EIO);
  return data;
}

}  // namespace glintex
