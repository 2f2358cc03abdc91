/*
 * Writes a file's whole contents at a path, replacing any file there, and unlinks the file again
 * when writing or closing fails.
 */
#include "base/WorkFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/FileError.h"
#include "base/FileWrites.h"

namespace glintex {
namespace {

int CreateNew(const char* path) { return CreateFileAt(AT_FDCWD, path, 0644); }

}  // namespace

void WriteWorkFile(const std::filesystem::path& target, std::string_view bytes) {
  const char* path = target.c_str();
  // Creating first spares a lookup in the usual case, a freshly emptied folder.
  int fd = CreateNew(path);
  // An existing file is unlinked and created anew rather than truncated; a failed unlink or second
  // create throws with that call's errno.
  if (fd < 0 && errno == EEXIST && ::unlink(path) == 0) fd = CreateNew(path);
  if (fd < 0) throw FileError("cannot write", target, errno);
  if (!WriteAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    ::unlink(path);
    throw FileError("cannot write", target, err);
  }
  if (!CloseWrittenFile(fd)) {
    const int err = errno;
    ::unlink(path);
    throw FileError("cannot write", target, err);
  }
}

}  // namespace glintex
