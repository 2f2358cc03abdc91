#pragma once
// Making the folders a path needs, as `mkdir -p` does, for writes into a
// place that does not exist yet (a site's build writes into fresh folders).
// The folders made are remembered: unless the write that needed them is
// kept, they are removed again (newest first, and only while still empty),
// so a failed export leaves no empty folders behind.
#include <filesystem>
#include <vector>

namespace glintex {

class MissingFolders {
 public:
  // Makes `folder` and every missing folder above it. Throws
  // std::runtime_error naming the first folder that could not be made (a
  // file in the way, no permission) and the reason; the folders made before
  // the failure are removed again.
  explicit MissingFolders(const std::filesystem::path& folder);
  ~MissingFolders();
  MissingFolders(const MissingFolders&) = delete;
  MissingFolders& operator=(const MissingFolders&) = delete;

  // The write succeeded: the folders made stay.
  void Keep() { made_.clear(); }
  const std::vector<std::filesystem::path>& Made() const { return made_; }

 private:
  void RemoveMade() noexcept;
  std::vector<std::filesystem::path> made_;  // top first
};

}  // namespace glintex
