#include <optional>
#include <stdexcept>
#include <string>

#include "base/AtomicFile.h"
#include "base/FolderTools.h"
#include "picture/PictureFile.h"
#include "picture/PngTextChunk.h"
#include "project/IniFile.h"
#include "project/glx/ProjectFiles.h"
#include "project/glx/ProjectMembers.h"
#include "project/glx/ProjectPacker.h"
#include "project/glx/SubEntriesMember.h"

namespace glintex {
namespace fs = std::filesystem;
namespace {

// Empties the save folders when a save ends, however it ends.
class SaveFoldersCleanUp {
 public:
  explicit SaveFoldersCleanUp(const AppFolders& folders) : folders_(folders) {}
  SaveFoldersCleanUp(const SaveFoldersCleanUp&) = delete;
  SaveFoldersCleanUp& operator=(const SaveFoldersCleanUp&) = delete;
  ~SaveFoldersCleanUp() { EmptySaveFolders(folders_); }

 private:
  const AppFolders& folders_;
};

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// A template's BMP copy written as the project's PNG, without a transparent
// colour, keeping the design the template was painted from.
void ReEncodeAsPng(const fs::path& source, const fs::path& target,
                   const std::optional<std::string>& design) {
  Bitmap picture = ReadPicture(source);
  picture.SetTransparent(false);
  picture.ClearFixedTransparentColor();
  if (!design) {
    WritePicture(target, picture);
    return;
  }
  WriteFileAtomically(target, WithPngTextChunk(EncodePicture(picture, PictureFormat::Png),
                                               kButtonDesignKeyword, *design));
}

// A pair of pictures as the members `normalMember` and `overMember`: when
// both files exist they are re-encoded; otherwise the project folder's
// members of those names (the pictures of the project opened before) are
// copied when present.
struct PicturePair {
  const std::string& normal;
  const std::string& over;
  const std::optional<std::string>& normalDesign;
  const std::optional<std::string>& overDesign;
  const char* normalMember;
  const char* overMember;
};

void StagePicturePair(const PicturePair& pair, const AppFolders& folders, const fs::path& temp) {
  if (IsFile(pair.normal) && IsFile(pair.over)) {
    ReEncodeAsPng(pair.normal, temp / pair.normalMember, pair.normalDesign);
    ReEncodeAsPng(pair.over, temp / pair.overMember, pair.overDesign);
    return;
  }
  for (const char* member : {pair.normalMember, pair.overMember}) {
    const fs::path opened = fs::path(folders.ProjectFolder) / member;
    if (IsFile(opened)) fs::copy_file(opened, temp / member, fs::copy_options::overwrite_existing);
  }
}

void StagePictures(const ProjectSnapshot& snapshot, const AppFolders& folders,
                   const fs::path& temp) {
  StagePicturePair({snapshot.normalPicture, snapshot.overPicture, snapshot.normalDesign,
                    snapshot.overDesign, kNormalPictureMember, kOverPictureMember},
                   folders, temp);
  if (const std::optional<SubMenuPictures>& sub = snapshot.subMenu) {
    StagePicturePair({sub->normalPicture, sub->overPicture, sub->normalDesign, sub->overDesign,
                      kSubMenuNormalPictureMember, kSubMenuOverPictureMember},
                     folders, temp);
  }
}

LayoutMemberValues LayoutOf(const ProjectSnapshot& snapshot) {
  LayoutMemberValues v;
  v.entryCount = static_cast<int>(snapshot.entries.size());
  v.canvas = snapshot.canvas;
  v.space = snapshot.space;
  v.orientation = snapshot.horizontal ? 1 : 0;
  v.align = snapshot.align;
  v.htmlStartFolder = snapshot.htmlStartFolder;
  v.buttonsFolderName = snapshot.buttonsFolderName;
  v.pageLanguage = snapshot.pageLanguage;
  return v;
}

}  // namespace

void EmptySaveFolders(const AppFolders& folders) {
  EmptyFolderFiles(folders.TempFolder);
  EmptyFolderFiles(folders.PackFolder);
}

void SaveProjectFile(const ProjectSnapshot& snapshot, const AppFolders& folders,
                     const fs::path& target) {
  if (target.filename().empty()) {
    throw std::invalid_argument("\"" + target.string() + "\" names no project file");
  }
  const SaveFoldersCleanUp cleanUp(folders);
  const fs::path temp = folders.TempFolder;
  fs::create_directories(temp);
  // Members left by an interrupted save must not slip into this one.
  EmptySaveFolders(folders);

  WriteFileAtomically(temp / kNormalFontMember,
                      WriteFontMember(snapshot.normalFont, kNormalFontDialog));
  WriteFileAtomically(temp / kOverFontMember, WriteFontMember(snapshot.overFont, kOverFontDialog));
  WriteFileAtomically(temp / kListMember, WriteListMember(snapshot.columns, snapshot.entries));
  fs::remove(temp / kLayoutMember);  // written anew, not merged into an old one
  IniFile layoutFile(temp / kLayoutMember);
  WriteLayoutMember(layoutFile, LayoutOf(snapshot));
  layoutFile.UpdateFile();
  StagePictures(snapshot, folders, temp);
  // Only a bar with drop-downs has this member: one without is stored as before.
  const bool subEntries = HasSubEntries(snapshot.entries);
  if (subEntries) {
    WriteFileAtomically(temp / kSubEntriesMember, WriteSubEntriesMember(snapshot.entries));
  }

  ProjectPacker packer;
  packer.PackBegin(target, folders.PackFolder);
  packer.PackAddFile(fs::path(folders.ProgramFolder) / kMarkerFile);
  for (const char* member : {kNormalFontMember, kOverFontMember, kLayoutMember, kListMember}) {
    packer.PackAddFile(temp / member);
  }
  for (const char* member : {kNormalPictureMember, kOverPictureMember}) {
    if (IsFile(temp / member)) packer.PackAddFile(temp / member);
  }
  // Both or neither: one sub-menu picture alone makes no pair.
  if (IsFile(temp / kSubMenuNormalPictureMember) && IsFile(temp / kSubMenuOverPictureMember)) {
    packer.PackAddFile(temp / kSubMenuNormalPictureMember);
    packer.PackAddFile(temp / kSubMenuOverPictureMember);
  }
  if (subEntries) packer.PackAddFile(temp / kSubEntriesMember);
  packer.PackFinish();
}

}  // namespace glintex
