#include "project/Settings.h"

#include <algorithm>
#include <filesystem>

#include "base/AtomicFile.h"
#include "base/FolderTools.h"
#include "base/TextEncoding.h"
#include "project/ButtonsFolderList.h"
#include "project/IniFile.h"

namespace glintex {
namespace {

constexpr const char* kConfig = "Config";
constexpr const char* kLanguage = "Language";
constexpr const char* kExport = "Export";

// Side files are a few hundred bytes; anything this large is not one.
constexpr std::size_t kMaxSideFileBytes = std::size_t{4} << 20;

// A colour key; a value that is no 24-bit colour gives the default.
Color ReadColor(const IniFile& ini, const char* key, Color defaultColor) {
  const int v = ini.ReadInteger(kConfig, key, static_cast<int>(defaultColor));
  return (v >= 0 && v <= 0xFFFFFF) ? static_cast<Color>(v) : defaultColor;
}

// An integer key, limited to the range of the control it feeds, as the
// control itself limits any value given to it.
int ReadBounded(const IniFile& ini, const char* key, int defaultValue, int low, int high) {
  return std::clamp(ini.ReadInteger(kConfig, key, defaultValue), low, high);
}

int ColorValue(Color c) { return static_cast<int>(c & 0xFFFFFF); }

void EmptyWorkFolders(const AppFolders& f) {
  EmptyFolderFiles(f.TemplateCopiesFolder);
  EmptyFolderTree(f.PreviewFolder, true);
  EmptyFolderTree(f.ProjectFolder, true);
  EmptyFolderFiles(f.RenderedPicturesFolder);
}

}  // namespace

std::string ButtonsFolderStatusText(const AppFolders& folders) {
  return "Buttons Folder: " + folders.ButtonsFolder;
}

std::string ReadLanguageServer(const IniFile& settings) {
  std::string server = settings.ReadString(kLanguage, "Server", kDefaultLanguageServer);
  return server.empty() ? kDefaultLanguageServer : server;
}

LoadSettingsResult LoadSettings(AppFolders& folders, Settings& settings) {
  const IniFile ini(folders.SettingsFile());
  const std::string defaultButtons = folders.ProgramFolder + "Buttons";

  // A configured folder that exists but is empty gives way to the shipped
  // one; a missing one is kept. An empty value names no folder at all (it
  // would make the template scan look at the file-system root), so it counts
  // as missing.
  std::string buttons = ini.ReadString(kConfig, "Buttonpath", defaultButtons);
  if (buttons.empty() || IsFolderEmpty(buttons)) buttons = defaultButtons;
  folders.ButtonsFolder = buttons;
  folders.PreviousButtonsFolder = ini.ReadString(kConfig, "Previousbf", folders.ButtonsFolder);

  settings.gradientEndColor = ReadColor(ini, "Shend", 0xC08000);
  settings.gradientBeginColor = ReadColor(ini, "Shbegin", 0xFFFFFF);
  settings.borderColor = ReadColor(ini, "Shborder", 0xC08000);
  settings.borderColor = ReadColor(ini, "Okvir", 0xC08000);  // read last, so it wins
  settings.canvasPanelColor = ReadColor(ini, "Sbpanel", 0x808080);
  settings.cornerY = ReadBounded(ini, "Seykor", 0, 0, 12);
  settings.cornerX = ReadBounded(ini, "Sexkor", 0, 0, 12);
  settings.buttonWidth = ReadBounded(ini, "Xkor", 100, 0, 200);
  settings.buttonHeight = ReadBounded(ini, "Ykor", 25, 0, 150);
  settings.BorderChecked = false;  // "Border" is written but the box always starts unchecked

  folders.LanguageFile = ini.ReadString(kLanguage, "File", "English");
  settings.LanguageServer = ReadLanguageServer(ini);
  settings.markup = ExportMarkupFromName(ini.ReadString(kExport, "Markup", "classic"),
                                         ExportMarkup::Classic);
  settings.densities =
      ParseDensityList(ini.ReadString(kExport, "Densities", "1")).value_or(std::vector<int>{1});
  settings.pictures =
      PictureLayoutFromName(ini.ReadString(kExport, "Pictures", "files")).value_or(PictureLayout::Files);
  settings.encoding =
      PictureEncodingFromName(ini.ReadString(kExport, "Format", "png")).value_or(PictureEncoding::Png);
  if (folders.PreviousButtonsFolder.empty()) folders.PreviousButtonsFolder = folders.ButtonsFolder;

  EmptyFolderFiles(folders.TemplateCopiesFolder);
  EmptyFolderFiles(folders.RenderedPicturesFolder);
  EmptyFolderTree(folders.PreviewFolder, true);
  EmptyFolderTree(folders.ProjectFolder, true);

  LoadSettingsResult result;
  const std::filesystem::path colorFile = folders.ColorDialogFile();
  std::error_code ec;
  if (std::filesystem::exists(colorFile, ec)) {
    try {
      ReadColorDialog(ReadWholeFile(colorFile, kMaxSideFileBytes), settings.ColorDialog);
    } catch (const std::exception& e) {
      result.colorFileError = "\"" + colorFile.string() + "\": " + e.what();
    }
  }
  result.statusText = ButtonsFolderStatusText(folders);
  return result;
}

void SaveSettings(const AppFolders& folders, const Settings& settings,
                  const std::vector<std::string>& folderList) {
  EmptyWorkFolders(folders);

  IniFile ini(folders.SettingsFile());
  // While a project is open the project folder stands in as the buttons
  // folder; the folder remembered when it was opened is the one to keep.
  const bool remembered = Utf8CharacterCount(folders.RememberedButtonsFolder) >= 4;
  ini.WriteString(kConfig, "Buttonpath",
                  remembered ? folders.RememberedButtonsFolder : folders.ButtonsFolder);
  ini.WriteString(kConfig, "Previousbf", folders.PreviousButtonsFolder);
  ini.WriteInteger(kConfig, "Shend", ColorValue(settings.gradientEndColor));
  ini.WriteInteger(kConfig, "Shbegin", ColorValue(settings.gradientBeginColor));
  ini.WriteInteger(kConfig, "Shborder", ColorValue(settings.borderColor));
  ini.WriteInteger(kConfig, "Sbpanel", ColorValue(settings.canvasPanelColor));
  ini.WriteInteger(kConfig, "Okvir", ColorValue(settings.borderColor));
  ini.WriteInteger(kConfig, "Seykor", settings.cornerY);
  ini.WriteInteger(kConfig, "Sexkor", settings.cornerX);
  ini.WriteInteger(kConfig, "Xkor", settings.buttonWidth);
  ini.WriteInteger(kConfig, "Ykor", settings.buttonHeight);
  ini.WriteInteger(kConfig, "Border", settings.BorderChecked ? 1 : 0);
  ini.WriteString(kLanguage, "File", folders.LanguageFile);
  ini.WriteString(kExport, "Markup", ExportMarkupName(settings.markup));
  ini.WriteString(kExport, "Densities", DensityListText(settings.densities));
  ini.WriteString(kExport, "Pictures", PictureLayoutName(settings.pictures));
  ini.WriteString(kExport, "Format", PictureEncodingName(settings.encoding));
  ini.UpdateFile();

  WriteFileAtomically(folders.ColorDialogFile(), WriteColorDialog(settings.ColorDialog));
  WriteFileAtomically(folders.ButtonsFolderListFile(), WriteButtonsFolderList(folderList));
}

}  // namespace glintex
