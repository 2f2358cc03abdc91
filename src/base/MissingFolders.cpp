#include "base/MissingFolders.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/FileError.h"

namespace fs = std::filesystem;

namespace glintex {

MissingFolders::MissingFolders(const fs::path& folder) {
  const fs::path whole = fs::absolute(folder).lexically_normal();
  std::vector<fs::path> missing;  // deepest first
  std::error_code ec;
  for (fs::path p = whole; !p.empty(); p = p.parent_path()) {
    if (fs::exists(fs::symlink_status(p, ec)) || fs::is_directory(p, ec)) break;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // mkdir itself, not create_directories: each folder made is one this
    // object removes again, and the error names the folder that failed.
    if (::mkdir(it->c_str(), 0777) == 0) {
      made_.push_back(*it);
      continue;
    }
    const int error = errno;
    if (error == EEXIST && fs::is_directory(*it, ec)) continue;  // made meanwhile by another
    RemoveMade();
    throw FileError("cannot make the folder", *it, error);
  }
  // Something in the way above the missing part (a file where a folder
  // should be) shows when the first mkdir fails with ENOTDIR; an existing
  // path that is no folder is named here.
  if (missing.empty() && !fs::is_directory(whole, ec)) {
    throw FileError("cannot make the folder", whole, ENOTDIR);
  }
}

MissingFolders::~MissingFolders() { RemoveMade(); }

void MissingFolders::RemoveMade() noexcept {
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(*it, ec))) break;
    if (!fs::is_empty(*it, ec) || ec) break;
    fs::remove(*it, ec);
  }
  made_.clear();
}

}  // namespace glintex
