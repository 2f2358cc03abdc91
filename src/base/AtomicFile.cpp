#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/FileDescriptor.h"
#include "base/PosixIo.h"

namespace glintex {
namespace {

std::runtime_error IoError(const std::string& what, const std::filesystem::path& p, int err) {
  return std::runtime_error(what + " \"" + p.string() + "\": " + std::strerror(err));
}

std::string TempSuffix() {
  static std::mt19937_64 gen{std::random_device{}()};
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s = ".tmp-";
  for (int i = 0; i < 8; ++i) s += digits[gen() % 36];
  return s;
}

// Flushes the folder entry that the rename changed, so that the new name
// survives a power cut too. The new contents are already in place when this
// runs; a folder that cannot be flushed (some file systems refuse) leaves
// them there and is not reported.
void SyncFolderOf(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

}  // namespace

StagedFile::StagedFile(std::filesystem::path target, std::string_view bytes, WriteMode mode)
    : target_(std::move(target)), temp_(target_.string() + TempSuffix()), mode_(mode) {
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) throw IoError("cannot write", target_, errno);
  if (!WriteAll(fd_, bytes)) {
    const int err = errno;
    Discard();
    throw IoError("cannot write", target_, err);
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

void StagedFile::Commit() {
  const auto fail = [&](int err) {
    Discard();
    return IoError("cannot write", target_, err);
  };
  if (committed_ || fd_ < 0) throw std::logic_error("a staged file is committed once");
  if (mode_ == WriteMode::Durable && ::fsync(fd_) != 0) throw fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw fail(errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) throw fail(errno);
  committed_ = true;
  if (mode_ == WriteMode::Durable) SyncFolderOf(target_);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         WriteMode mode) {
  StagedFile(target, bytes, mode).Commit();
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("cannot open", path, errno ? errno : ENOENT);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw IoError("cannot read", path, EIO);
  if (static_cast<unsigned long long>(size) > maxBytes) {
    throw std::runtime_error("\"" + path.string() + "\" is too large");
  }
  in.seekg(0, std::ios::beg);
  std::string data(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(data.data(), size)) throw IoError("cannot read", path, EIO);
  return data;
}

}  // namespace glintex
