#pragma once
// The recent-projects list of the File menu, kept in the INI file
// "Glintexsfiles.hst" (section "Glintex History Files", keys "1", "2", ...
// holding full paths, "1" the most recent) in the per-user config folder.
//
// The menu model lists up to five entries, one per key 1..5 whose file
// exists, captioned "&<key> <path>", inserted from position 9 of the File
// menu between two separators (no separators without entries). Files are
// written atomically; the config folder is created when first written.
// Paths compare with letter case, as Linux file names do.
#include <filesystem>
#include <string>
#include <vector>

#include "project/AppFolders.h"

namespace glintex {

struct RecentProjectEntry {
  int key = 0;          // the INI key, also the menu accelerator
  std::string caption;  // "&" + key + " " + path
  std::string path;
  bool operator==(const RecentProjectEntry&) const = default;
};

struct RecentProjectsMenu {
  static constexpr int kPosition = 9;  // index in the File menu, hidden items counted
  bool separatorBefore = false;
  bool separatorAfter = false;
  std::vector<RecentProjectEntry> entries;
};

class RecentProjects {
 public:
  static constexpr const char* kFileName = "Glintexsfiles.hst";
  static constexpr const char* kSection = "Glintex History Files";
  static constexpr int kShown = 5;

  // The history of `folders.ConfigFolder`; with no config folder there is no
  // history file: the menu stays empty and nothing is written.
  explicit RecentProjects(const AppFolders& folders);

  const std::filesystem::path& File() const { return file_; }
  const RecentProjectsMenu& Menu() const { return menu_; }

  // Rebuilds the menu from the file. A key 1..5 naming a file that no longer
  // exists is dropped: keys up to 6 move one down and key 6 is blanked. The
  // file is then rewritten; a failure to write it is ignored (the menu is
  // right for this run).
  void Build();

  // After a project was opened through the open dialog: `path` becomes key
  // 1, the other non-blank keys 1..5 follow without it, blanks pad the list
  // to five, and the list is written under keys 1, 2, ... (six keys when
  // five older entries are kept). Then Build. Throws std::runtime_error when
  // the file cannot be written, std::invalid_argument for a path with a line
  // break (an INI value cannot hold one).
  void AddFile(const std::string& path);

  // When the File menu opens: deletes every line shorter than three
  // characters (blank lines and blanked keys such as "4="). Any failure,
  // such as a missing file, is ignored.
  void Tidy();

  // The hidden "Clear History Files" item: erases the section, so the menu
  // shows no entries. A missing file stays missing. Throws
  // std::runtime_error when the file cannot be written.
  void Clear();

 private:
  std::filesystem::path file_;
  RecentProjectsMenu menu_;
};

}  // namespace glintex
