#pragma once
// The settings file "glintex.cfg" and the side files written with it.
//
// Settings holds the values the settings feed into the controls of later
// pages; fields are named after those controls. The folder keys feed
// AppFolders. LoadSettings runs once while the main window is created,
// SaveSettings once when it is allowed to close. Stored paths are native
// ('/'-separated), not the backslash form of the program's old files.
#include <string>
#include <vector>

#include "picture/Color.h"
#include "project/AppFolders.h"
#include "project/ColorDialog.h"
#include "project/ExportMarkup.h"
#include "project/ExportPictures.h"
#include "project/IniFile.h"
#include "project/PictureDensities.h"

namespace glintex {

// The language server's base address when the settings name none.
inline constexpr const char* kDefaultLanguageServer = "https://glintex.app";

struct Settings {
  // New-button page.
  Color gradientEndColor = 0xC08000;     // gradient end swatch (key Shend)
  Color gradientBeginColor = 0xFFFFFF;   // gradient begin swatch (Shbegin)
  Color borderColor = 0xC08000;  // border swatch (Shborder, then Okvir)
  int cornerY = 0;                  // corner Y track bar, 0..12 (Seykor)
  int cornerX = 0;                  // corner X track bar, 0..12 (Sexkor)
  int buttonWidth = 100;              // width spin edit, 0..200 (Xkor)
  int buttonHeight = 25;               // height spin edit, 0..150 (Ykor)
  bool BorderChecked = false;           // border check box: saved as Border, never read back
  // Editor page.
  Color canvasPanelColor = 0x808080;     // canvas panel colour (Sbpanel)
  // The shared colour dialog, kept in "color.cld".
  ColorDialogState ColorDialog;
  // Base address of the language server ([Language] Server); only read, so
  // that it stays a setting the user or an administrator writes by hand.
  std::string LanguageServer = kDefaultLanguageServer;
  // Export sub-page: the markup of exported bars ([Export] Markup).
  ExportMarkup markup = ExportMarkup::Classic;
  // The modern markup's pictures: files or sheets ([Export] Pictures), PNG or
  // WebP ([Export] Format).
  PictureLayout pictures = PictureLayout::Files;
  PictureEncoding encoding = PictureEncoding::Png;
  // The densities of the modern export's pictures ([Export] Densities, "1,2,3").
  std::vector<int> densities{1};

  bool operator==(const Settings&) const = default;
};

struct LoadSettingsResult {
  // For status-bar panel 2: "Buttons Folder: " + ButtonsFolder.
  std::string statusText;
  // Why an existing "color.cld" could not be read (the dialog then keeps its
  // built-in state); empty when it was read or is missing.
  std::string colorFileError;
};

// The language server named in the settings file ([Language] Server), or
// the default one when it names none.
std::string ReadLanguageServer(const IniFile& settings);

// Reads "glintex.cfg" from folders.ProgramFolder into `folders` (ButtonsFolder,
// PreviousButtonsFolder, LanguageFile) and `settings`, taking the default of
// every missing or unusable key; empties the work folders (files of Laps and
// Koda, the whole of preview and project); reads "color.cld" when present.
// A missing or unreadable settings file gives every default, silently.
LoadSettingsResult LoadSettings(AppFolders& folders, Settings& settings);

// Empties the work folders (failures ignored), writes every key into
// "glintex.cfg" (other keys and lines of the file stay), then writes
// "color.cld" and "buttlist.dat" (`folderList`, the Buttons Folder dialog's
// list) anew. Each file is replaced atomically; throws std::runtime_error or
// std::invalid_argument (a path an INI file cannot hold) on the first
// failure.
void SaveSettings(const AppFolders& folders, const Settings& settings,
                  const std::vector<std::string>& folderList);

// "Buttons Folder: " followed by the current buttons folder.
std::string ButtonsFolderStatusText(const AppFolders& folders);

}  // namespace glintex
