/*
 * Tests LoadSettings and SaveSettings, which carry Settings and the AppFolders paths between
 * glintex.cfg in the program folder and memory. The fixture prepares a program folder under a
 * temporary folder. Each test writes config text, loads it into settings_ and folders_, and checks
 * the values, or saves and reads the file back through IniFile. Load falls back to defaults for
 * absent or unusable keys, limits sizes to their ranges and empties work folders. Save also writes
 * color.cld and buttlist.dat and keeps lines it does not own.
 */
#include "project/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "project/ButtonsFolderList.h"
#include "project/IniFile.h"
#include "project/ProgramFolderSetup.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

using glintex::testing::TestFolder;

class SettingsTest : public ::testing::Test {
 protected:
  // pf_ ends in a separator, as the file names appended to it below assume.
  SettingsTest() {
    ProgramEnvironment env;
    env.glintexHome = (t_.path() / "pf").string();
    folders_ = PrepareProgramFolder(env);
    pf_ = folders_.ProgramFolder;
  }

  void WriteConfig(const std::string& text) const { WriteFileAtomically(pf_ + "glintex.cfg", text); }
  IniFile Config() const { return IniFile(pf_ + "glintex.cfg"); }

  LoadSettingsResult Load() { return LoadSettings(folders_, settings_); }
  // Saves a fixed two-folder list as buttlist.dat.
  void Save() { SaveSettings(folders_, settings_, {"/a", "/b"}); }

  TestFolder t_;
  AppFolders folders_;
  Settings settings_;
  std::string pf_;
};

// Non-default values are set first to show that Load resets every field, not only those a file
// would name.
TEST_F(SettingsTest, FirstStartWithoutASettingsFileGivesEveryDefault) {
  settings_.gradientEndColor = 1;
  settings_.buttonWidth = 7;
  settings_.BorderChecked = true;
  folders_.LanguageFile = "/x/Deutsch.jez";
  const LoadSettingsResult r = Load();

  Settings defaults;
  EXPECT_EQ(settings_, defaults);
  EXPECT_EQ(settings_.gradientEndColor, 0xC08000u);
  EXPECT_EQ(settings_.borderColor, 0xC08000u);
  EXPECT_EQ(settings_.gradientBeginColor, 0xFFFFFFu);
  EXPECT_EQ(settings_.canvasPanelColor, 0x808080u);
  EXPECT_EQ(settings_.buttonWidth, 100);
  EXPECT_EQ(settings_.buttonHeight, 25);
  EXPECT_EQ(folders_.ButtonsFolder, pf_ + "Buttons");
  EXPECT_EQ(folders_.PreviousButtonsFolder, pf_ + "Buttons");
  EXPECT_EQ(folders_.LanguageFile, "English");
  // The status text names the buttons folder that was chosen.
  EXPECT_EQ(r.statusText, "Buttons Folder: " + pf_ + "Buttons");
  EXPECT_EQ(r.colorFileError, "");
}

// A folder holding files is kept, and so is a folder that doesn't exist. An empty folder or an
// empty key falls back to pf_ + "Buttons".
TEST_F(SettingsTest, ConfiguredButtonsFolderEmptyGivesWayMissingIsKept) {
  t_.Write("full/a.png", "png");
  fs::create_directories(t_.path() / "empty");
  struct Case {
    std::string configured;
    std::string expected;
  };
  const std::string root = t_.path().string();
  const std::vector<Case> cases = {
      {root + "/full", root + "/full"},
      {root + "/empty", pf_ + "Buttons"},
      {root + "/missing", root + "/missing"},
      {"", pf_ + "Buttons"},
  };
  for (const Case& c : cases) {
    WriteConfig("[Config]\nButtonpath=" + c.configured + "\n");
    Load();
    EXPECT_EQ(folders_.ButtonsFolder, c.expected) << c.configured;
    // Without Previousbf the previous folder is the buttons folder as set.
    EXPECT_EQ(folders_.PreviousButtonsFolder, c.expected) << c.configured;
  }
}

// An empty Previousbf counts as absent; any other value is kept, whether it exists or not.
TEST_F(SettingsTest, EmptyPreviousFolderKeyBecomesTheButtonsFolder) {
  t_.Write("full/a.png", "png");
  const std::string full = (t_.path() / "full").string();
  WriteConfig("[Config]\nButtonpath=" + full + "\nPreviousbf=\n");
  Load();
  EXPECT_EQ(folders_.PreviousButtonsFolder, full);
  WriteConfig("[Config]\nButtonpath=" + full + "\nPreviousbf=/elsewhere\n");
  Load();
  EXPECT_EQ(folders_.PreviousButtonsFolder, "/elsewhere");
}

// Okvir is read after Shborder, so 65280 wins over 255, and Save writes that one value to both
// keys.
TEST_F(SettingsTest, SecondBorderColorKeyWinsAndBothAreWrittenAlike) {
  WriteConfig("[Config]\nShborder=255\nOkvir=65280\n");
  Load();
  EXPECT_EQ(settings_.borderColor, 65280u);
  Save();
  EXPECT_EQ(Config().ReadInteger("Config", "Shborder", 0), 65280);
  EXPECT_EQ(Config().ReadInteger("Config", "Okvir", 0), 65280);
  // Okvir's own default wins over a lone Shborder.
  WriteConfig("[Config]\nShborder=255\n");
  Load();
  // A lone Shborder loses because reading Okvir yields its default 0xC08000.
  EXPECT_EQ(settings_.borderColor, 0xC08000u);
}

// Border is saved from BorderChecked, but Load never sets it, so after a reload the next save
// writes 0.
TEST_F(SettingsTest, BorderIsWrittenButNeverRead) {
  WriteConfig("[Config]\nBorder=1\n");
  Load();
  EXPECT_FALSE(settings_.BorderChecked);
  settings_.BorderChecked = true;
  Save();
  EXPECT_EQ(Config().ReadInteger("Config", "Border", -1), 1);
  Load();
  EXPECT_FALSE(settings_.BorderChecked);
  Save();
  EXPECT_EQ(Config().ReadInteger("Config", "Border", -1), 0);
}

// Buttonpath gets RememberedButtonsFolder only if it has at least four UTF-8 characters; otherwise
// it gets the current ButtonsFolder. "/abc" has four and is written. "/ab" has three, and "/éé" is
// five bytes but three characters, so both fall back.
TEST_F(SettingsTest, ButtonsFolderIsWrittenFromTheRememberedFolderWhenItHoldsFourCharacters) {
  struct Case {
    std::string remembered;
    std::string written;
  };
  folders_.ButtonsFolder = pf_ + "project";  // a project is open
  const std::vector<Case> cases = {
      {"/home/u/Buttons", "/home/u/Buttons"},
      {"/abc", "/abc"},
      {"/ab", pf_ + "project"},
      {"", pf_ + "project"},
      {"/\xC3\xA9\xC3\xA9", pf_ + "project"},  // three characters in five bytes
  };
  for (const Case& c : cases) {
    folders_.RememberedButtonsFolder = c.remembered;
    Save();
    EXPECT_EQ(Config().ReadString("Config", "Buttonpath", "?"), c.written) << c.remembered;
  }
}

// Section and key names match in any letter case. A negative or over-24-bit colour, or a
// non-number, falls back to its default, and '$' and 0x prefixes read hex. Sizes are clamped: Xkor
// 500 becomes 200, Seykor -3 becomes 0 and Sexkor 99 becomes 12.
TEST_F(SettingsTest, UnusableValuesFallBackAndControlsLimitTheirRange) {
  WriteConfig(
      "[config]\n"
      "shend=-1\n"
      "Shbegin=$FF\n"
      "Sbpanel=grey\n"
      "Okvir=16777216\n"
      "Xkor=500\n"
      "Ykor=0x20\n"
      "Seykor=-3\n"
      "Sexkor=99\n"
      "[LANGUAGE]\n"
      "file=\" /x/Fran\xE7" "ais.jez\"\n");
  Load();
  EXPECT_EQ(settings_.gradientEndColor, 0xC08000u);
  EXPECT_EQ(settings_.gradientBeginColor, 0xFFu);
  EXPECT_EQ(settings_.canvasPanelColor, 0x808080u);
  EXPECT_EQ(settings_.borderColor, 0xC08000u);
  EXPECT_EQ(settings_.buttonWidth, 200);
  EXPECT_EQ(settings_.buttonHeight, 32);
  EXPECT_EQ(settings_.cornerY, 0);
  EXPECT_EQ(settings_.cornerX, 12);
  // Surrounding quotes are stripped but the leading space stays, and the Latin-1 byte 0xE7 is
  // turned into UTF-8.
  EXPECT_EQ(folders_.LanguageFile, " /x/Fran\xC3\xA7" "ais.jez");
}

// Load empties Koda, preview and project, subfolders included, removes only the files directly in
// Laps, and leaves temp alone.
TEST_F(SettingsTest, LoadEmptiesTheWorkFoldersAndLeavesTempAlone) {
  t_.Write("pf/Laps/0.bmp", "x");
  t_.Write("pf/Laps/keep/inner", "x");
  t_.Write("pf/Koda/normal_0.png", "x");
  t_.Write("pf/preview/preview.html", "x");
  t_.Write("pf/preview/ABCDEFGH_IJK/normal_0.png", "x");
  t_.Write("pf/project/osnova.dat", "x");
  t_.Write("pf/temp/zacasni.dat", "x");
  Load();
  EXPECT_TRUE(fs::is_empty(pf_ + "Koda"));
  EXPECT_TRUE(fs::is_empty(pf_ + "preview"));
  EXPECT_TRUE(fs::is_empty(pf_ + "project"));
  EXPECT_FALSE(fs::exists(pf_ + "Laps/0.bmp"));
  EXPECT_TRUE(fs::exists(pf_ + "Laps/keep/inner"));
  EXPECT_TRUE(fs::exists(pf_ + "temp/zacasni.dat"));
}

// With no existing file, Save writes the [Config], [Language] and [Export] keys in this fixed
// order; Shend=255 is 0x0000FF.
TEST_F(SettingsTest, SaveWritesANewFileInKeyOrderAndBothSideFiles) {
  Load();
  settings_.gradientEndColor = 0x0000FF;
  settings_.ColorDialog.CustomColors[2] = 0x123456;
  t_.Write("pf/Koda/over_0.png", "x");
  SaveSettings(folders_, settings_, {"/a", "/b\xC3\xA9"});

  const std::string b = pf_ + "Buttons";
  EXPECT_EQ(ReadWholeFile(pf_ + "glintex.cfg"),
            "[Config]\nButtonpath=" + b + "\nPreviousbf=" + b +
                "\nShend=255\nShbegin=16777215\nShborder=12615680\nSbpanel=8421504\n"
                "Okvir=12615680\nSeykor=0\nSexkor=0\nXkor=100\nYkor=25\nBorder=0\n"
                "[Language]\nFile=English\n[Export]\nMarkup=classic\nDensities=1\nPictures=files\nFormat=png\n");
  // Save also empties Koda.
  EXPECT_FALSE(fs::exists(pf_ + "Koda/over_0.png"));
  EXPECT_EQ(LoadButtonsFolderListFile(pf_ + "buttlist.dat"), (std::vector<std::string>{"/a", "/b\xC3\xA9"}));

  Settings reread;
  // Reloading into a fresh Settings gives the same values, the custom colour included, which
  // travels through color.cld.
  const LoadSettingsResult r = LoadSettings(folders_, reread);
  EXPECT_EQ(r.colorFileError, "");
  EXPECT_EQ(reread, settings_);
}

// Markup is read only from [Export], in any letter case. Unknown values give Classic, and Save
// writes the value in lower case.
TEST_F(SettingsTest, MarkupIsKeptInTheExportSection) {
  const struct {
    const char* file;
    ExportMarkup read;
  } cases[] = {
      {"", ExportMarkup::Classic},
      {"[Export]\nMarkup=modern\n", ExportMarkup::Modern},
      {"[Export]\nMarkup=MODERN\n", ExportMarkup::Modern},
      {"[Export]\nMarkup=classic\n", ExportMarkup::Classic},
      {"[Export]\nMarkup=fancy\n", ExportMarkup::Classic},
      {"[Config]\nMarkup=modern\n", ExportMarkup::Classic},
  };
  for (const auto& c : cases) {
    WriteConfig(c.file);
    // Each pass starts from the other value, so it proves that Load set it.
    settings_.markup = ExportMarkup::Modern == c.read ? ExportMarkup::Classic : ExportMarkup::Modern;
    Load();
    EXPECT_EQ(settings_.markup, c.read) << c.file;
  }
  settings_.markup = ExportMarkup::Modern;
  Save();
  EXPECT_EQ(Config().ReadString("Export", "Markup", ""), "modern");
  Settings reread;
  LoadSettings(folders_, reread);
  EXPECT_EQ(reread.markup, ExportMarkup::Modern);
}

// Load always includes 1 and sorts the list, and spaces are allowed. Any unusable entry, such as 4
// or an empty item, leaves just {1}.
TEST_F(SettingsTest, DensitiesAreKeptInTheExportSection) {
  const struct {
    const char* file;
    std::vector<int> read;
  } cases[] = {
      {"", {1}},
      {"[Export]\nDensities=1,2,3\n", {1, 2, 3}},
      {"[Export]\nDensities=3, 2\n", {1, 2, 3}},
      {"[Export]\nDensities=3\n", {1, 3}},
      {"[Export]\nDensities=4\n", {1}},
      {"[Export]\nDensities=2,,3\n", {1}},
      {"[Export]\nDensities=\n", {1}},
  };
  for (const auto& c : cases) {
    WriteConfig(c.file);
    settings_.densities = {1, 2};
    Load();
    EXPECT_EQ(settings_.densities, c.read) << c.file;
  }
  settings_.densities = {1, 3};
  Save();
  // Save writes the list comma-separated, without spaces.
  EXPECT_EQ(Config().ReadString("Export", "Densities", ""), "1,3");
}

// Values are read in any letter case. Unknown ones give Files and Png, and Save writes lower case.
TEST_F(SettingsTest, PicturesAndFormatAreKeptInTheExportSection) {
  const struct {
    const char* file;
    PictureLayout pictures;
    PictureEncoding encoding;
  } cases[] = {
      {"", PictureLayout::Files, PictureEncoding::Png},
      {"[Export]\nPictures=Sheet\nFormat=WEBP\n", PictureLayout::Sheet, PictureEncoding::Webp},
      {"[Export]\nPictures=tiles\nFormat=gif\n", PictureLayout::Files, PictureEncoding::Png},
  };
  for (const auto& c : cases) {
    WriteConfig(c.file);
    Load();
    EXPECT_EQ(settings_.pictures, c.pictures) << c.file;
    EXPECT_EQ(settings_.encoding, c.encoding) << c.file;
  }
  settings_.pictures = PictureLayout::Sheet;
  settings_.encoding = PictureEncoding::Webp;
  Save();
  EXPECT_EQ(Config().ReadString("Export", "Pictures", ""), "sheet");
  EXPECT_EQ(Config().ReadString("Export", "Format", ""), "webp");
}

// Save updates keys in place and adds missing [Config] keys after its last key but before the
// blank line. It keeps the comment, MyKey, the section order and [Other].
TEST_F(SettingsTest, SaveKeepsTheFilesOwnOrderAndOtherLines) {
  WriteConfig("; mine\n[Language]\nFile=English\n[Config]\nXkor=120\nMyKey=kept\n\n[Other]\nx=1\n");
  Load();
  Save();
  const std::string text = ReadWholeFile(pf_ + "glintex.cfg");
  EXPECT_EQ(text.rfind("; mine\n[Language]\nFile=English\n[Config]\nXkor=120\nMyKey=kept\nButtonpath=", 0), 0u)
      << text;
  EXPECT_NE(text.find("Border=0\n\n[Other]\nx=1\n"), std::string::npos) << text;
}

TEST_F(SettingsTest, FailuresAreReportedAndLoseNothing) {
  // A damaged colour file is reported and leaves the dialog as it was.
  WriteFileAtomically(pf_ + "color.cld", "TPF0\x0CTColorDialog");
  settings_.ColorDialog.CustomColors[0] = 0x010101;
  const LoadSettingsResult r = Load();
  // The error text names color.cld, and the custom colours stay as they were.
  EXPECT_NE(r.colorFileError.find("color.cld"), std::string::npos) << r.colorFileError;
  EXPECT_EQ(settings_.ColorDialog.CustomColors[0], 0x010101u);

  // A settings file that cannot be read is never replaced by a save.
  fs::create_directories(pf_ + "glintex.cfg/inside");
  // Load still succeeds with defaults, such as buttonWidth 100.
  Load();
  EXPECT_EQ(settings_.buttonWidth, 100);
  // Save throws runtime_error and the directory survives.
  EXPECT_THROW(Save(), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(pf_ + "glintex.cfg/inside"));
}

}  // namespace
}  // namespace glintex
