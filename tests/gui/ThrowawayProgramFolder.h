#pragma once
// A program folder of its own for a GUI test, with its marker file, every
// fixed folder and two small templates of one size in its Buttons folder (so
// the first scan finds pictures and shows no warning), and a config folder
// for the history beside it. Removed with the test.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "picture/Bitmap.h"
#include "picture/PictureFile.h"
#include "project/AppFolders.h"
#include "project/ProgramFolderSetup.h"

namespace glintex::testing {

struct ThrowawayProgramFolder {
  static constexpr int kTemplateWidth = 60;
  static constexpr int kTemplateHeight = 20;
  static constexpr Color kFirstColor = 0x2040C0;   // "a.png"
  static constexpr Color kSecondColor = 0x30A050;  // "b.png"

  QTemporaryDir dir;
  AppFolders folders;

  ThrowawayProgramFolder()
      : folders(AppFolders::ForProgramFolder(dir.path().toStdString() + "/prog/",
                                             dir.path().toStdString() + "/config/")) {
    CreateFixedFolders(folders);
    std::filesystem::create_directories(folders.ConfigFolder);
    std::ofstream(folders.ProgramFolder + "ena.inf") << "Glintex program folder marker\n";
    AddTemplate("a.png", kFirstColor);
    AddTemplate("b.png", kSecondColor);
  }

  void AddTemplate(const std::string& name, Color color) const {
    WritePicture(folders.DefaultButtonsFolder + "/" + name,
                 Bitmap(kTemplateWidth, kTemplateHeight, color));
  }

  // A folder beside the program folder, for the HTML the export writes.
  std::string MakeFolder(const std::string& name) const {
    const std::string path = dir.path().toStdString() + "/" + name;
    std::filesystem::create_directories(path);
    return path;
  }
};

}  // namespace glintex::testing
