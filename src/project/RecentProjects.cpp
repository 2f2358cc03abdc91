/*
 * Keeps the recent-projects history in an INI file and turns it into a File menu model. Every
 * method rereads the file through IniFile, so the file holds the list between calls and menu_ only
 * mirrors it as of the last Build. AddFile and Clear write the file and then call Build, which may
 * rewrite it again when it drops entries. With an empty file_ every method returns at once.
 */
#include "project/RecentProjects.h"

#include <vector>

#include "base/AtomicFile.h"
#include "base/TextEncoding.h"
#include "project/IniFile.h"

namespace glintex {
namespace fs = std::filesystem;
namespace {

// Keys kept beyond the shown five: the list may grow to one more.
constexpr int kLastKey = RecentProjects::kShown + 1;
// A line such as "1=x" has three characters and is kept; "4=" or an empty line is dropped.
constexpr std::size_t kMinLineCharacters = 3;
constexpr std::size_t kMaxHistoryBytes = std::size_t{1} << 20;

std::string Key(int k) { return std::to_string(k); }

// A folder, or a path that cannot be examined, counts as gone just like a missing file.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

void WriteIni(const IniFile& ini) {
  // The config folder may not exist yet when the history is first written.
  fs::create_directories(ini.Path().parent_path());
  ini.UpdateFile();
}

}  // namespace

RecentProjects::RecentProjects(const AppFolders& folders) {
  if (!folders.ConfigFolder.empty()) file_ = fs::path(folders.ConfigFolder) / kFileName;
}

void RecentProjects::Build() {
  menu_ = {};
  if (file_.empty()) return;
  IniFile ini(file_);
  bool changed = false;
  for (int k = 1; k <= kShown; ++k) {
    std::string path = ini.ReadString(kSection, Key(k), "");
    // Example: with key 2 missing and 3=c, keys 2..5 take the values of 3..6 and key 6 is blanked,
    // so key 2 now reads c and is checked in turn. Each pass pulls a blank in at key 6, so the
    // loop ends once the keys from k on are used up.
    while (!path.empty() && !FileExists(path)) {
      for (int j = k; j < kLastKey; ++j) {
        ini.WriteString(kSection, Key(j), ini.ReadString(kSection, Key(j + 1), ""));
      }
      ini.WriteString(kSection, Key(kLastKey), "");
      changed = true;
      path = ini.ReadString(kSection, Key(k), "");
    }
    if (!path.empty()) menu_.entries.push_back({k, "&" + Key(k) + " " + path, path});
  }
  menu_.separatorBefore = menu_.separatorAfter = !menu_.entries.empty();
  if (changed) {
    try {
      WriteIni(ini);
    } catch (const std::exception&) {
      // The menu is right for this run; the file is tidied at the next build.
    }
  }
}

void RecentProjects::AddFile(const std::string& path) {
  if (file_.empty()) return;
  IniFile ini(file_);
  std::vector<std::string> list = {path};
  for (int k = 1; k <= kShown; ++k) {
    std::string stored = ini.ReadString(kSection, Key(k), "");
    // Dropping an earlier copy of path moves it to the top instead of listing it twice; blank keys
    // are closed up.
    if (!IsBlank(stored) && stored != path) list.push_back(std::move(stored));
  }
  while (list.size() < static_cast<std::size_t>(kShown)) list.emplace_back();
  for (std::size_t i = 0; i < list.size(); ++i) {
    ini.WriteString(kSection, Key(static_cast<int>(i) + 1), list[i]);
  }
  WriteIni(ini);
  Build();
}

void RecentProjects::Tidy() {
  if (file_.empty()) return;
  try {
    // Lines keep their terminators so that kept lines are written back byte for byte; only the
    // characters before the terminator are counted.
    const std::string text = ReadWholeFile(file_, kMaxHistoryBytes);
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      end = end == std::string::npos ? text.size() : end + 1;
      std::string_view line(text.data() + start, end - start);
      std::string_view content = line;
      while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.remove_suffix(1);
      }
      if (Utf8CharacterCount(content) >= kMinLineCharacters) kept += line;
      start = end;
    }
    if (kept != text) WriteFileAtomically(file_, kept);
  } catch (const std::exception&) {
    // Tidying is a courtesy; a missing or locked file is left as it is.
  }
}

void RecentProjects::Clear() {
  if (file_.empty()) return;
  std::error_code ec;
  if (fs::exists(file_, ec)) {
    IniFile ini(file_);
    ini.EraseSection(kSection);
    WriteIni(ini);
  }
  Build();
}

}  // namespace glintex
