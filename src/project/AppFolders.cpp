/*
 * Builds the program's folder set from one program folder: every fixed work folder is that folder
 * plus a fixed name, and the buttons folders start at the default one.
 */
#include "project/AppFolders.h"

#include <utility>

namespace glintex {

AppFolders AppFolders::ForProgramFolder(std::string programFolder, std::string configFolder) {
  // An empty program folder becomes "/", so every derived path is absolute below the root.
  if (programFolder.empty() || programFolder.back() != '/') programFolder += '/';
  // An empty config folder stays empty rather than becoming "/".
  if (!configFolder.empty() && configFolder.back() != '/') configFolder += '/';
  AppFolders f;
  f.ProgramFolder = std::move(programFolder);
  f.DefaultButtonsFolder = f.ProgramFolder + "Buttons";
  f.TemplateCopiesFolder = f.ProgramFolder + "Laps";
  f.RenderedPicturesFolder = f.ProgramFolder + "Koda";
  f.PreviewFolder = f.ProgramFolder + "preview";
  f.ProjectFolder = f.ProgramFolder + "project";
  f.TempFolder = f.ProgramFolder + "temp";
  f.PackFolder = f.ProgramFolder + "temp/rs2354t";
  f.LanguageFolder = f.ProgramFolder + "language";
  f.ButtonsFolder = f.DefaultButtonsFolder;
  f.PreviousButtonsFolder = f.DefaultButtonsFolder;
  f.ConfigFolder = std::move(configFolder);
  return f;
}

}  // namespace glintex
