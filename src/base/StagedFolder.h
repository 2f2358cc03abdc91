#pragma once
// Replacing the files that the program keeps in a folder all at once, as
// StagedFile replaces one file: the new files go into a staging folder
// beside the target, are flushed, and one rename exchanges the two folders
// (renameat2 with RENAME_EXCHANGE; two renames where the file system lacks
// it). A failure or a kill before that step leaves the target as it was,
// byte for byte; after it the whole new set is in place.
//
// Only the owned names directly in the target are replaced. Every other
// entry (the user's own files and folders) is carried into the staging
// folder before the exchange, as a second name of the same file where the
// file system allows it, else as a copy, so it is in the new folder exactly
// as it was in the old one. Owned files of the old set that the new set
// lacks are carried too, and removed only by Finish, so a page that still
// names them never names a missing file while it is being replaced.
//
// The target's parent folder is locked (flock) from construction to
// destruction, so two replacements of folders there never meet; what a
// killed run left beside the target is tidied (LeftoverFolder.h) first.
#include <filesystem>
#include <set>
#include <string>

#include "base/FileDescriptor.h"
#include "base/LeftoverFolder.h"

namespace glintex {

class StagedFolder {
 public:
  // Locks, tidies, and makes an empty staging folder. A target that is a
  // link to a folder is replaced where the link leads. Throws
  // std::runtime_error naming the path and the reason.
  StagedFolder(std::filesystem::path target, OwnedNames owned);
  // Not committed (or reverted): the staging folder is tidied away and the
  // target is as it was. Committed: Finish.
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  // The folder as the user names it (a link resolved).
  const std::filesystem::path& target() const { return target_; }

  // Places every regular file directly in `source` whose name is owned into
  // the staging folder: a second name of the file where the file system
  // allows it (so `source`'s files must be replaced by new files, never
  // rewritten in place), else a copy. Links and other entries are skipped.
  // Throws, naming the file as it will be in the target.
  void PlaceFilesFrom(const std::filesystem::path& source);

  // Carries the target's other entries over, flushes the staging folder and
  // puts it in place of the target. Throws; the target is then as it was.
  void Commit();

  // Puts the old folder back after Commit, for a caller whose next step
  // failed. Throws when that fails too.
  void Revert();

  // After Commit: removes the owned files of the old set that the new set
  // lacks, and tidies the old folder away. Never throws: what cannot be
  // removed is litter that the next replacement tidies.
  void Finish();

 private:
  enum class State { Staged, Committed, Finished };

  std::filesystem::path Staged(const std::string& name) const { return target_ / name; }
  void TidyLeftovers();
  void Carry(int fromDir, int toDir, const std::string& name, const std::filesystem::path& shown,
             dev_t device, int depth);
  void CarryFolder(int fromDir, int toDir, const std::string& name,
                   const std::filesystem::path& shown, dev_t device, int depth);
  void PutInPlace(bool targetExists);

  std::filesystem::path target_;
  std::filesystem::path parent_;
  std::string name_;
  OwnedNames owned_;
  FileDescriptor parentDir_;
  std::string stagingName_;
  FileDescriptor stagingDir_;
  std::set<std::string> newNames_;  // what the staging folder held before the carry
  std::string oldName_;             // where the old folder is after Commit; empty: there was none
  State state_ = State::Staged;
};

}  // namespace glintex
