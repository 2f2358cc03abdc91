#include "base/WorkFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/FileDescriptor.h"
#include "base/PosixIo.h"

namespace glintex {
namespace {

int CreateNew(const char* path) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::runtime_error WriteError(const std::filesystem::path& target, int err) {
  return std::runtime_error("cannot write \"" + target.string() + "\": " + std::strerror(err));
}

}  // namespace

void WriteWorkFile(const std::filesystem::path& target, std::string_view bytes) {
  const char* path = target.c_str();
  // Creating first spares a lookup in the usual case, a freshly emptied folder.
  int fd = CreateNew(path);
  if (fd < 0 && errno == EEXIST && ::unlink(path) == 0) fd = CreateNew(path);
  FileDescriptor file(fd);
  if (!file.ok()) throw WriteError(target, errno);
  const auto fail = [&](int err) {
    file.Close();
    ::unlink(path);
    return WriteError(target, err);
  };
  if (!WriteAll(file.get(), bytes)) throw fail(errno);
  if (!file.Close()) throw fail(errno);
}

}  // namespace glintex
