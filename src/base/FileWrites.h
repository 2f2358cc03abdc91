#pragma once
// The system calls through which Glintex creates and changes files and
// folders. Each is one write step of the test seam in WriteFaults.h: an
// armed step fails as the disk would (errno set, nothing done) or kills the
// process there. Each returns false (or -1) with errno telling why.
#include <sys/types.h>

#include <string_view>

namespace glintex {

// Creates `name` in the folder `dirFd` (AT_FDCWD for a path) as a new file
// open for writing: never an existing entry, never through a link.
int CreateFileAt(int dirFd, const char* name, mode_t mode);

// Writes all of `data` to `fd`, retrying after interruptions.
bool WriteAll(int fd, std::string_view data);

// Flushes one file, or with SyncFileSystem every file of the file system
// that `fd` lies on (one call for a folder of many new files).
bool SyncFile(int fd);
bool SyncFileSystem(int fd);

// Closes a file that was written to: a close can report a write that
// failed late (a full disk on a network file system). The descriptor is
// closed either way.
bool CloseWrittenFile(int fd);

// renameat2: `flags` 0, RENAME_NOREPLACE or RENAME_EXCHANGE.
bool RenameAt(int fromDir, const char* from, int toDir, const char* to, unsigned flags = 0);

// A second name for a file; a symbolic link is linked as itself.
bool LinkAt(int fromDir, const char* from, int toDir, const char* to);

bool MakeFolderAt(int dirFd, const char* name, mode_t mode);

// A new symbolic link `name` in `dirFd` that holds `target`.
bool MakeSymbolicLinkAt(const char* target, int dirFd, const char* name);

}  // namespace glintex
