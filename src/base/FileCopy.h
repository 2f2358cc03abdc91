#pragma once
// Copying and comparing single files between open folders, never through a
// symbolic link and never over an existing entry.
#include <string>

namespace glintex {

// Copies the regular file `name` of `fromDir` to the new file `toName` of
// `toDir`, keeping its permissions and modification time. False with errno
// when the source is not a regular file (EINVAL) or a step fails; a partly
// written copy is then removed.
bool CopyFileAt(int fromDir, const std::string& name, int toDir, const std::string& toName);

// True when `a` in `dirA` and `b` in `dirB` are both regular files with the
// same bytes. False when either cannot be read.
bool SameFileContents(int dirA, const std::string& a, int dirB, const std::string& b);

// True for the errors with which a file system refuses a second name for a
// file (no hard links there, another file system, too many links): a copy
// can then take the link's place.
bool LinkRefused(int error);

}  // namespace glintex
