#pragma once
// Writing a project file (".glx", layout in ProjectContainer.h) from a list
// of member files, in three steps: PackBegin, PackAddFile once per member
// (the marker "ena.inf" first), PackFinish.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace glintex {

class ProjectPacker {
 public:
  // Starts a container for `containerPath`. The member data is gathered in
  // the working file "16546581.onf" of `stagingFolder` (created when
  // missing; the caller empties it after the save). Throws
  // std::runtime_error when the staging folder cannot be used.
  void PackBegin(const std::filesystem::path& containerPath,
                 const std::filesystem::path& stagingFolder);

  // Appends the file's bytes as the next member, stamped with its last-write
  // time. Throws ContainerError when its name cannot be stored
  // (IsValidMemberName), std::runtime_error when it cannot be read.
  void PackAddFile(const std::filesystem::path& filePath);

  // Writes the container atomically at the path given to PackBegin: a
  // failure leaves a file already there unchanged. Throws std::logic_error
  // with fewer than two members (such a file could not be opened again).
  // Cost: the container is held in memory once.
  void PackFinish();

 private:
  struct Pack {
    std::filesystem::path container;
    std::filesystem::path dataFile;
    std::string index;
    std::size_t members = 0;
  };
  Pack& Current();

  std::optional<Pack> pack_;
};

}  // namespace glintex
