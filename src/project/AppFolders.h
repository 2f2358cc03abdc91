#pragma once
// The program's folders: the program folder and the fixed work folders below
// it, the current, previous and remembered buttons folders and the language
// file in force. One instance lives for the whole run. Paths are plain
// strings joined by concatenation with '/'; ProgramFolder and ConfigFolder
// end in '/', the others carry no trailing separator.
#include <string>

namespace glintex {

struct AppFolders {
  std::string ProgramFolder;         // root of everything below, with trailing '/'
  std::string DefaultButtonsFolder;  // + "Buttons": the shipped template pictures
  std::string TemplateCopiesFolder;            // + "Laps": BMP copies of the listed templates
  std::string RenderedPicturesFolder;            // + "Koda": rendered button pictures
  std::string PreviewFolder;         // + "preview": the browser preview page
  std::string ProjectFolder;         // + "project": members of the open project
  std::string TempFolder;            // + "temp": project members staged while saving
  std::string PackFolder;            // + "temp/rs2354t": staging of the container writer
  std::string LanguageFolder;        // + "language": "*.jez" files and "languages.lng"

  std::string ButtonsFolder;            // folder whose PNG files are offered as templates
  std::string PreviousButtonsFolder;    // current before the last switch
  std::string RememberedButtonsFolder;  // empty, or the folder in force when a project was opened
  std::string LanguageFile = "English";  // path of a ".jez" file, or the bare word "English"

  std::string ConfigFolder;  // per-user folder of the history file, with trailing '/'; may be empty

  // All fixed folders below `programFolder` ('/' is appended when missing);
  // the buttons folders start as the default one.
  static AppFolders ForProgramFolder(std::string programFolder, std::string configFolder = "");

  std::string SettingsFile() const { return ProgramFolder + "glintex.cfg"; }
  std::string ColorDialogFile() const { return ProgramFolder + "color.cld"; }
  std::string ButtonsFolderListFile() const { return ProgramFolder + "buttlist.dat"; }
};

}  // namespace glintex
