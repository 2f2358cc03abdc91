/*
 * Each wrapper first takes one step from TakeWriteStep. A nonzero result becomes errno, and the
 * call returns failure without touching the disk. Otherwise the real system call runs and reports
 * its own errno. WriteAll checks once per call, not once per write.
 */
#include "base/FileWrites.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/WriteFaults.h"

namespace glintex {
namespace {

// True when the seam fails this step; errno then says why.
bool Faulted() {
  // Zero means go ahead; any other value is taken as the errno code to fail with.
  const int error = TakeWriteStep();
  if (error == 0) return false;
  errno = error;
  return true;
}

}  // namespace

int CreateFileAt(int dirFd, const char* name, mode_t mode) {
  if (Faulted()) return -1;
  return ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool WriteAll(int fd, std::string_view data) {
  if (Faulted()) return false;
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept fewer bytes than asked, so the written prefix is dropped and the rest is
    // sent again on the next pass.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncFile(int fd) { return !Faulted() && ::fsync(fd) == 0; }

bool SyncFileSystem(int fd) { return !Faulted() && ::syncfs(fd) == 0; }

bool CloseWrittenFile(int fd) {
  if (Faulted()) {
    // close can overwrite errno, so the injected error is saved and restored after the descriptor
    // is closed.
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  return ::close(fd) == 0;
}

bool RenameAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  if (Faulted()) return false;
  return ::renameat2(fromDir, from, toDir, to, flags) == 0;
}

bool LinkAt(int fromDir, const char* from, int toDir, const char* to) {
  return !Faulted() && ::linkat(fromDir, from, toDir, to, 0) == 0;
}

bool MakeFolderAt(int dirFd, const char* name, mode_t mode) {
  return !Faulted() && ::mkdirat(dirFd, name, mode) == 0;
}

bool MakeSymbolicLinkAt(const char* target, int dirFd, const char* name) {
  return !Faulted() && ::symlinkat(target, dirFd, name) == 0;
}

}  // namespace glintex
