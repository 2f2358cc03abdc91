/*
 * Decides where Glintex keeps its files and prepares that folder at start-up. The choose and find
 * functions only read a ProgramEnvironment and the disk; PrepareProgramFolder creates the program
 * folder, copies the marker file and shipped folders when missing, derives the fixed folders
 * through AppFolders::ForProgramFolder and creates them, then the config folder. Copy failures
 * become messages; a folder that cannot be created throws.
 */
#include "project/ProgramFolderSetup.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "base/AtomicFile.h"
#include "project/glx/ProjectMembers.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Only these folders are copied from the shipped data, each only when its target is absent.
constexpr const char* kShippedFolders[] = {"Buttons", "language"};

bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// XDG base folders count only when absolute, as the XDG base-directory rules say.
bool IsAbsoluteSet(const std::optional<std::string>& value) {
  return IsSet(value) && fs::path(*value).is_absolute();
}

// "/a/b/../c" gives "/a/c/".
std::string WithTrailingSeparator(const fs::path& folder) {
  std::string s = folder.lexically_normal().string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  // symlink_status makes a dangling link count as existing, so it is never replaced.
  return fs::exists(fs::symlink_status(p, ec));
}

void CopyFile(const fs::path& from, const fs::path& to) {
  WriteFileAtomically(to, ReadWholeFile(from));
}

// Copies the folder tree `from` to the new folder `to`; throws on failure.
void CopyTree(const fs::path& from, const fs::path& to) {
  // Without an error_code these calls throw; only folders and regular files, links to files
  // included, are copied.
  fs::create_directory(to);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(e.path(), from);
    if (e.is_directory()) {
      fs::create_directory(target);
    } else if (e.is_regular_file()) {
      CopyFile(e.path(), target);
    }
  }
}

// Adds the reason to `problems` when the copy fails; the program then runs
// without the shipped files, and the staging copy goes.
void CopyFolderWhenMissing(const fs::path& from, const fs::path& to,
                           std::vector<std::string>& problems) {
  if (!IsFolder(from) || Exists(to)) return;
  // The tree is built under a hidden sibling such as ".Buttons-incoming" and renamed into place,
  // so `to` appears only complete; a leftover staging folder is cleared first.
  const fs::path staging = to.parent_path() / ("." + to.filename().string() + "-incoming");
  std::error_code ec;
  fs::remove_all(staging, ec);
  try {
    CopyTree(from, staging);
    fs::rename(staging, to);
  } catch (const std::exception& e) {
    // A folder that appeared meanwhile is the user's and stays.
    if (!Exists(to)) problems.emplace_back(e.what());
  }
  fs::remove_all(staging, ec);
}

void CreateFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A path held by a non-folder without an error code still fails here, with its own reason.
  if (ec || !IsFolder(folder)) {
    throw std::runtime_error("cannot create the folder \"" + folder + "\": " +
                             (ec ? ec.message() : std::string("a file of that name is in the way")));
  }
}

}  // namespace

std::string ChooseProgramFolder(const ProgramEnvironment& env) {
  // Order: GLINTEX_HOME made absolute, the executable's folder when it holds kMarkerFile, an
  // absolute XDG_DATA_HOME, then HOME; only HOME=/home/u gives "/home/u/.local/share/glintex/".
  if (IsSet(env.glintexHome)) return WithTrailingSeparator(fs::absolute(*env.glintexHome));
  if (!env.executable.empty()) {
    const fs::path exeFolder = env.executable.parent_path();
    std::error_code ec;
    if (fs::is_regular_file(exeFolder / kMarkerFile, ec)) return WithTrailingSeparator(exeFolder);
  }
  if (IsAbsoluteSet(env.xdgDataHome)) return WithTrailingSeparator(fs::path(*env.xdgDataHome) / "glintex");
  if (IsSet(env.home)) {
    return WithTrailingSeparator(fs::path(*env.home) / ".local" / "share" / "glintex");
  }
  throw std::runtime_error(
      "cannot find a folder for Glintex's files: neither GLINTEX_HOME nor a home folder is set");
}

std::string ChooseConfigFolder(const ProgramEnvironment& env) {
  if (IsAbsoluteSet(env.xdgConfigHome)) {
    return WithTrailingSeparator(fs::path(*env.xdgConfigHome) / "glintex");
  }
  if (IsSet(env.home)) return WithTrailingSeparator(fs::path(*env.home) / ".config" / "glintex");
  // Empty when no base is known; PrepareProgramFolder then creates no config folder.
  return "";
}

fs::path FindShippedData(const ProgramEnvironment& env) {
  if (!env.executable.empty()) {
    // /opt/g/bin/glintex is looked up in /opt/g/share/glintex, before the configured and
    // build-tree folders.
    const fs::path beside = (env.executable.parent_path() / ".." / "share" / "glintex").lexically_normal();
    if (IsFolder(beside)) return beside;
  }
  if (!env.installedData.empty() && IsFolder(env.installedData)) return env.installedData;
  if (!env.sourceData.empty() && IsFolder(env.sourceData)) return env.sourceData;
  return {};
}

std::vector<std::string> CopyShippedFiles(const fs::path& data, const fs::path& programFolder) {
  std::vector<std::string> problems;
  const fs::path marker = programFolder / kMarkerFile;
  // Copied only when the program folder lacks it and the data has it; a failure becomes a message.
  if (!Exists(marker) && Exists(data / kMarkerFile)) {
    try {
      CopyFile(data / kMarkerFile, marker);
    } catch (const std::exception& e) {
      problems.emplace_back(e.what());
    }
  }
  for (const char* name : kShippedFolders) {
    CopyFolderWhenMissing(data / name, programFolder / name, problems);
  }
  return problems;
}

void CreateFixedFolders(const AppFolders& f) {
  for (const std::string* folder :
       {&f.ProgramFolder, &f.DefaultButtonsFolder, &f.TemplateCopiesFolder, &f.RenderedPicturesFolder, &f.PreviewFolder,
        &f.ProjectFolder, &f.TempFolder, &f.PackFolder, &f.LanguageFolder}) {
    // The first folder that cannot be made throws, leaving later ones uncreated.
    CreateFolder(*folder);
  }
}

AppFolders PrepareProgramFolder(const ProgramEnvironment& env, std::vector<std::string>* problems) {
  const std::string programFolder = ChooseProgramFolder(env);
  CreateFolder(programFolder);
  const fs::path data = FindShippedData(env);
  if (!data.empty()) {
    std::vector<std::string> copyProblems = CopyShippedFiles(data, programFolder);
    // With a null `problems` the copy messages are dropped.
    if (problems != nullptr) problems->insert(problems->end(), copyProblems.begin(), copyProblems.end());
  }
  AppFolders folders = AppFolders::ForProgramFolder(programFolder, ChooseConfigFolder(env));
  // Copying runs first because CopyFolderWhenMissing skips any existing target, so a fixed folder
  // made empty at a shipped folder's place would block its copy.
  CreateFixedFolders(folders);
  if (!folders.ConfigFolder.empty()) {
    std::error_code ec;  // without it only the recent-projects list is missing
    fs::create_directories(folders.ConfigFolder, ec);
  }
  return folders;
}

}  // namespace glintex
