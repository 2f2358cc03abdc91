/*
 * Copies and compares regular files that are addressed by folder descriptor and name.
 * OpenRegularFile is the shared entry point: it refuses links and non-regular files and hands back
 * a blocking descriptor. CopyFileAt and SameFileContents then read through ReadSome in 64 KiB
 * chunks. LinkRefused reports whether an errno value is one of the hard-link refusals it lists.
 */
#include "base/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/FileDescriptor.h"
#include "base/FileWrites.h"

namespace glintex {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Opens a regular file for reading. O_NONBLOCK: an entry swapped for a pipe
// since the scan must not hang the open; the type check then refuses it.
int OpenRegularFile(int dirFd, const std::string& name, struct stat& st) {
  FileDescriptor in(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!in.ok()) return -1;
  if (::fstat(in.get(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  const int flags = ::fcntl(in.get(), F_GETFL);
  // Blocking is restored, so later reads wait for data instead of failing with EAGAIN.
  if (flags >= 0) ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);
  // Release hands the descriptor to the caller, so it is not closed here.
  return in.Release();
}

// Reads up to `size` bytes, retrying after interruptions; -1 on failure.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

bool CopyFileAt(int fromDir, const std::string& name, int toDir, const std::string& toName) {
  struct stat st {};
  const FileDescriptor in(OpenRegularFile(fromDir, name, st));
  if (!in.ok()) return false;
  // Permission bits, including the setuid, setgid and sticky bits, follow the source.
  const int out = CreateFileAt(toDir, toName.c_str(), st.st_mode & 07777);
  if (out < 0) return false;
  // On failure the partial copy is closed unless already closed and then removed, and the original
  // errno is restored for the caller.
  const auto fail = [&](bool closed) {
    const int error = errno;
    if (!closed) ::close(out);
    ::unlinkat(toDir, toName.c_str(), 0);
    errno = error;
    return false;
  };
  std::array<char, kChunk> buffer{};
  for (;;) {
    const ssize_t n = ReadSome(in.get(), buffer.data(), buffer.size());
    if (n < 0) return fail(false);
    if (n == 0) break;
    if (!WriteAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
      return fail(false);
    }
  }
  const std::array<timespec, 2> times = {st.st_atim, st.st_mtim};
  ::futimens(out, times.data());  // a time that cannot be kept is not worth failing
  // After a failed close the copy is still removed, without a second close.
  if (!CloseWrittenFile(out)) return fail(true);
  return true;
}

bool SameFileContents(int dirA, const std::string& a, int dirB, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  const FileDescriptor fa(OpenRegularFile(dirA, a, sa));
  const FileDescriptor fb(OpenRegularFile(dirB, b, sb));
  // Different sizes answer false without reading.
  if (!fa.ok() || !fb.ok() || sa.st_size != sb.st_size) return false;
  std::array<char, kChunk> bufferA{};
  std::array<char, kChunk> bufferB{};
  for (;;) {
    const ssize_t na = ReadSome(fa.get(), bufferA.data(), bufferA.size());
    // At the end of A, B must be at its end too; a read error on A answers false.
    if (na <= 0) return na == 0 && ReadSome(fb.get(), bufferB.data(), 1) == 0;
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(na)) {
      // B is read until it holds as many bytes as A's chunk, since a read may return fewer.
      const ssize_t nb = ReadSome(fb.get(), bufferB.data() + got, static_cast<std::size_t>(na) - got);
      if (nb <= 0) return false;
      got += static_cast<std::size_t>(nb);
    }
    if (std::memcmp(bufferA.data(), bufferB.data(), got) != 0) return false;
  }
}

bool LinkRefused(int error) {
  return error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP ||
         error == ENOSYS;
}

}  // namespace glintex
