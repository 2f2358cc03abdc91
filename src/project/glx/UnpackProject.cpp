/*
 * Extracts a project container. The whole file is read and parsed into a member table before the
 * destination folder is touched. Parse errors are rethrown with the container's path in front.
 * Each member after the first is then written from its slice of the read bytes, under its stored
 * name, with its stamp applied as the modification time.
 */
#include "project/glx/UnpackProject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "base/AtomicFile.h"
#include "base/FileError.h"
#include "base/FileWrites.h"
#include "project/glx/ContainerError.h"
#include "project/glx/FatDateTime.h"
#include "project/glx/ProjectContainer.h"

namespace glintex {
namespace {

// Writes one member. O_NOFOLLOW: a symbolic link planted in the folder under a
// member's name must not carry the data elsewhere.
void WriteMember(const std::filesystem::path& path, std::string_view data, std::int32_t stamp) {
  // O_TRUNC replaces an existing file of the same name. Mode 0644 applies only when the file is
  // created.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("cannot write", path, errno);
  if (!WriteAll(fd, data)) {
    // errno is saved before close, which may change it.
    const int err = errno;
    ::close(fd);
    throw FileError("cannot write", path, err);
  }
  if (const auto time = TimeFromFatStamp(stamp)) {
    // UTIME_OMIT leaves the access time untouched. Only the modification time is set, in whole
    // seconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {*time, 0}};
    ::futimens(fd, times);  // a time that cannot be set is not worth failing the open
  }
  if (::close(fd) != 0) throw FileError("cannot write", path, errno);
}

}  // namespace

std::vector<std::string> UnpackProject(const std::filesystem::path& containerPath,
                                       const std::filesystem::path& destinationFolder) {
  const std::string bytes = ReadWholeFile(containerPath, kMaxContainerSize);
  std::vector<ContainerMember> members;
  try {
    members = ParseProjectContainer(bytes);
  } catch (const ContainerError& e) {
    throw ContainerError("\"" + containerPath.string() + "\": " + e.what());
  }

  std::filesystem::create_directories(destinationFolder);
  std::vector<std::string> names;
  // Index 0 is the marker, which is never written out.
  for (std::size_t i = 1; i < members.size(); ++i) {
    const ContainerMember& m = members[i];
    WriteMember(destinationFolder / m.Name,
                std::string_view(bytes).substr(static_cast<std::size_t>(m.Offset),
                                               static_cast<std::size_t>(m.Size)),
                m.Stamp);
    names.push_back(m.Name);
  }
  return names;
}

}  // namespace glintex
