#pragma once
// A program folder for one test: the marker "ena.inf", the work folders and
// a config folder, all below a fresh temporary folder, with helpers to make
// pictures and project files and to look inside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "picture/Bitmap.h"
#include "picture/PictureFile.h"
#include "project/AppFolders.h"
#include "project/glx/ProjectContainer.h"
#include "project/glx/ProjectPacker.h"
#include "support/TestFolder.h"

namespace glintex::testing {

class ProgramFolderFixture : public ::testing::Test {
 protected:
  ProgramFolderFixture()
      : folders(AppFolders::ForProgramFolder(root.str() + "prog/", root.str() + "config/")) {
    for (const std::string& f : {folders.DefaultButtonsFolder, folders.TemplateCopiesFolder,
                                 folders.ProjectFolder, folders.TempFolder, folders.PackFolder}) {
      std::filesystem::create_directories(f);
    }
    WriteFileAtomically(folders.ProgramFolder + "ena.inf", "GLINTEX");
  }

  // A small picture whose pixels depend on `seed`, written to `path`.
  static Bitmap MakePicture(const std::filesystem::path& path, int seed) {
    Bitmap picture(5, 3, MakeColor(seed, 2 * seed, 255 - seed));
    picture.SetPixel(1, 1, MakeColor(255, seed, 0));
    WritePicture(path, picture);
    return picture;
  }

  // The member names of a project file, marker first.
  static std::vector<std::string> MemberNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const ContainerMember& m : ParseProjectContainer(ReadWholeFile(file)))
      names.push_back(m.Name);
    return names;
  }

  // The data of one member of a project file.
  static std::string MemberData(const std::filesystem::path& file, const std::string& name) {
    const std::string bytes = ReadWholeFile(file);
    for (const ContainerMember& m : ParseProjectContainer(bytes)) {
      if (m.Name == name) return bytes.substr(m.Offset, m.Size);
    }
    ADD_FAILURE() << "no member " << name;
    return {};
  }

  // A project file packed from named member contents, after the marker.
  std::filesystem::path PackProject(
      const std::string& fileName,
      const std::vector<std::pair<std::string, std::string>>& members) {
    const std::filesystem::path source = std::filesystem::path("members") / fileName;
    ProjectPacker packer;
    const std::filesystem::path file = root.path() / fileName;
    packer.PackBegin(file, root.path() / "pack");
    packer.PackAddFile(folders.ProgramFolder + "ena.inf");
    for (const auto& [name, data] : members) packer.PackAddFile(root.Write(source / name, data));
    packer.PackFinish();
    return file;
  }

  // Every file directly inside `folder` with its contents.
  static std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      files[e.path().filename().string()] =
          e.is_regular_file() ? ReadWholeFile(e.path()) : "<folder>";
    }
    return files;
  }

  TestFolder root;
  AppFolders folders;
};

}  // namespace glintex::testing
