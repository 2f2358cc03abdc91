/*
 * Opens a project file in two phases. UnpackProject extracts the members into a FreshFolder below
 * the temp folder, and ReadMembers parses every known member there into a LoadedProject. Only when
 * all of that succeeds does MoveMembersIn empty the project folder and move the members in under
 * their canonical names. Members are looked up case-insensitively, and the first match in
 * container order wins. The staged folder is removed whether OpenProjectFile returns or throws,
 * because FreshFolder's destructor deletes it.
 */
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FolderTools.h"
#include "base/TextEncoding.h"
#include "picture/PictureFile.h"
#include "project/ButtonsFolderName.h"
#include "project/IniFile.h"
#include "project/MakeRandomName.h"
#include "project/glx/ProjectFiles.h"
#include "project/glx/ProjectMemberError.h"
#include "project/glx/ProjectMembers.h"
#include "project/glx/SubEntriesMember.h"
#include "project/glx/UnpackProject.h"
#include "project/stream/ComponentStreamReader.h"

namespace glintex {
namespace fs = std::filesystem;
namespace {

// These are the spellings that CanonicalName maps other letter cases onto; a member not listed
// keeps the name it was stored under.
constexpr const char* kKnownMembers[] = {kNormalFontMember,    kOverFontMember,
                                         kLayoutMember,        kListMember,
                                         kNormalPictureMember, kOverPictureMember,
                                         kSubEntriesMember,    kSubMenuNormalPictureMember,
                                         kSubMenuOverPictureMember};

// A new, empty folder below `parent`, removed with its contents when done.
class FreshFolder {
 public:
  explicit FreshFolder(const fs::path& parent) {
    // The parents are created first because mkdtemp creates only the last folder.
    fs::create_directories(parent);
    std::string pattern = (parent / "opening-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a mutable string that
    // becomes the path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a folder in \"" + parent.string() +
                               "\": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  // Copying is deleted so that only one object ever removes the folder.
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  ~FreshFolder() {
    // The error_code overload keeps the destructor from throwing, which matters while another
    // exception is unwinding.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The program's own name for a member name, whatever its letter case.
std::string CanonicalName(const std::string& name) {
  for (const char* known : kKnownMembers) {
    // For example, "OSNOVA.DAT" comes back as "osnova.dat".
    if (EqualsIgnoreAsciiCase(name, known)) return known;
  }
  return name;
}

// The first member, in container order, that is `canonical` in any case.
std::optional<std::string> FindMember(const std::vector<std::string>& names,
                                      const char* canonical) {
  for (const std::string& name : names) {
    if (EqualsIgnoreAsciiCase(name, canonical)) return name;
  }
  return std::nullopt;
}

// Reads one member; a fault names the member and the file.
template <typename Read>
auto ReadMember(const fs::path& file, const fs::path& folder, const std::string& name, Read read) {
  try {
    // Only ComponentStreamError and ProjectMemberError are rewrapped with the file and member
    // name; other exception types pass through unchanged.
    return read(ReadWholeFile(folder / name));
  } catch (const ComponentStreamError& e) {
    throw ProjectMemberError("\"" + file.string() + "\": the member " + name +
                             " is damaged: " + e.what());
  } catch (const ProjectMemberError& e) {
    throw ProjectMemberError("\"" + file.string() + "\": the member " + name +
                             " is damaged: " + e.what());
  }
}

// The size of the sub-menu pictures, which must agree.
PictureSize SubMenuSize(const fs::path& file, const fs::path& folder, const std::string& normal,
                        const std::string& over) {
  PictureSize sizes[2];
  const std::string* names[2] = {&normal, &over};
  for (int i = 0; i < 2; ++i) {
    try {
      // Every exception from reading a picture becomes a ProjectMemberError naming that picture.
      sizes[i] = ReadPictureSize(folder / *names[i]);
    } catch (const std::exception& e) {
      throw ProjectMemberError("\"" + file.string() + "\": the member " + *names[i] +
                               " is damaged: " + e.what());
    }
  }
  // Pictures of 120x30 and 120x31, for example, refuse the whole project.
  if (sizes[0].width != sizes[1].width || sizes[0].height != sizes[1].height) {
    throw ProjectMemberError("\"" + file.string() + "\": the sub-menu pictures " + normal + " and " +
                             over + " are not two buttons of one size");
  }
  return sizes[0];
}

LoadedProject ReadMembers(const fs::path& file, const fs::path& folder,
                          const std::vector<std::string>& names, OpenSource source) {
  LoadedProject loaded;
  loaded.members = names;
  if (const auto name = FindMember(names, kNormalFontMember)) {
    loaded.normalFont = ReadMember(file, folder, *name, ReadFontMember);
  }
  if (const auto name = FindMember(names, kOverFontMember)) {
    loaded.overFont = ReadMember(file, folder, *name, ReadFontMember);
  }
  // The list is read before the sub-entries because ReadSubEntriesMember adds to loaded.entries.
  if (const auto name = FindMember(names, kListMember)) {
    ListMemberValues list = ReadMember(file, folder, *name, ReadListMember);
    loaded.entries = std::move(list.entries);
    loaded.columns = std::move(list.columns);
  }
  if (const auto name = FindMember(names, kSubEntriesMember)) {
    // The returned 0 is discarded; ReadMember is used here only to wrap errors with the member's
    // name.
    ReadMember(file, folder, *name, [&loaded](const std::string& bytes) {
      ReadSubEntriesMember(IniFile::FromText(bytes), loaded.entries);
      return 0;
    });
  }
  const auto subNormal = FindMember(names, kSubMenuNormalPictureMember);
  const auto subOver = FindMember(names, kSubMenuOverPictureMember);
  // A single sub-menu picture without its partner leaves subMenuSize unset.
  if (subNormal && subOver) loaded.subMenuSize = SubMenuSize(file, folder, *subNormal, *subOver);
  LayoutMemberValues layout;  // the read defaults when the member is missing
  if (const auto name = FindMember(names, kLayoutMember)) {
    const IniFile ini(folder / *name);
    // A layout member that is present but cannot be loaded refuses the project instead of falling
    // back to the defaults.
    if (!ini.LoadError().empty()) {
      throw ProjectMemberError("\"" + file.string() + "\": the member " + *name +
                               " cannot be read: " + ini.LoadError());
    }
    layout = ReadLayoutMember(ini);
  }
  loaded.align = layout.align;
  loaded.htmlStartFolder = layout.htmlStartFolder;
  loaded.canvas = layout.canvas;
  loaded.space = layout.space;
  loaded.buttonsFolderName = layout.buttonsFolderName;
  loaded.pageLanguage = layout.pageLanguage;
  // This is the one read that depends on where the open started.
  loaded.horizontal = HorizontalFromOrientation(layout.orientation, source);
  return loaded;
}

void MoveFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // rename can fail, for example when the temp folder is on another file system; the copy then
  // throws if it fails too, and the source is left for FreshFolder to remove.
  fs::rename(from, to, ec);
  if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Replaces the project folder's files by the members checked in `staged`.
void MoveMembersIn(const fs::path& staged, const std::vector<std::string>& names,
                   const fs::path& projectFolder) {
  fs::create_directories(projectFolder);
  // This runs only after every member has been read, so a damaged project never empties the
  // folder.
  EmptyFolderFiles(projectFolder);
  std::set<std::string> sources;
  std::set<std::string> targets;
  for (const std::string& name : names) {
    // A name stored twice was written once; of two spellings of one member
    // the first counts, as when it was read.
    const std::string target = CanonicalName(name);
    // For example, with "osnova.dat" and then "OSNOVA.DAT", the second maps to the same target and
    // is skipped, just as FindMember took the first.
    if (!sources.insert(name).second || !targets.insert(target).second) continue;
    MoveFile(staged / name, projectFolder / target);
  }
}

}  // namespace

LoadedProject OpenProjectFile(const fs::path& file, const AppFolders& folders, OpenSource source,
                              RandomSource& random) {
  const FreshFolder staged(folders.TempFolder);
  const std::vector<std::string> names = UnpackProject(file, staged.path());
  LoadedProject loaded = ReadMembers(file, staged.path(), names, source);
  // An empty name stays empty; only a non-empty name that IsValidButtonsFolderName refuses is
  // replaced.
  if (!loaded.buttonsFolderName.empty() && !IsValidButtonsFolderName(loaded.buttonsFolderName)) {
    loaded.buttonsFolderName = MakeRandomName(random, [](const std::string&) { return false; });
  }
  // This comes last, so any throw above leaves the project folder as it was.
  MoveMembersIn(staged.path(), names, folders.ProjectFolder);
  return loaded;
}

}  // namespace glintex
