#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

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

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         WriteMode mode) {
  const std::filesystem::path temp = target.string() + TempSuffix();
  FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!file.ok()) throw IoError("cannot write", target, errno);
  const auto fail = [&](int err) {
    file.Close();
    ::unlink(temp.c_str());
    return IoError("cannot write", target, err);
  };
  if (!WriteAll(file.get(), bytes)) throw fail(errno);
  if (mode == WriteMode::Durable && ::fsync(file.get()) != 0) throw fail(errno);
  if (!file.Close()) throw fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) throw fail(errno);
  if (mode == WriteMode::Durable) SyncFolderOf(target);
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
