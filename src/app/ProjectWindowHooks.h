#pragma once
// The parts of the main window that the project commands read and change
// beyond the state they hold directly (the navigation list, the shell, the
// folders, the project flags). The main window wires each hook to its
// objects; every hook must be set.
#include <functional>
#include <string>

#include "project/glx/ProjectSnapshot.h"

namespace glintex {

struct ProjectWindowHooks {
  // Fills what the navigation list does not hold: both fonts, the alignment,
  // the preview colour, the folder browser's path, ButtonsFolderName, the
  // list's columns, the paths of the chosen pictures' BMP copies and the
  // sub-menu buttons' own templates.
  std::function<void(ProjectSnapshot&)> fillSnapshot;
  // Applies an opened project's fonts (each only when present), alignment,
  // preview colour (face and gradient of previewArea), htmlStartFolder (the folder browser's
  // path and HtmlStartFolder), buttonsFolderName (ButtonsFolderName) and columns (when
  // present), and the sub-menu buttons' own templates (from the project
  // folder) or none. The commands set the entries, spacing and orientation.
  std::function<void(const LoadedProject&)> applyProject;

  // New Project: sub-entries look like the bar's buttons again.
  std::function<void()> resetSubMenuButtons;

  // Export sub-page: empties the boxes htmlFileLocation and buttonsFolderNameBox.
  std::function<void()> clearExportEdits;
  // New Project: empties HtmlStartFolder, ButtonsFolderName and PageLanguage.
  std::function<void()> clearExportNames;
  // The HTML folder of the export (HtmlFolder).
  std::function<void(const std::string&)> setHtmlFolder;

  // The folder browser's Path.
  std::function<void(const std::string&)> setBrowserPath;
  // SwitchButtonsFolder and Default Buttons Folder of the buttons folder
  // commands.
  std::function<void(const std::string&)> switchButtonsFolder;
  std::function<void()> defaultButtonsFolder;
  // After a project was opened into the project folder: clear the size list,
  // set RefilterNeeded, recreate the template tables, set RescanNeeded and
  // rescan now.
  std::function<void()> rescanTemplates;
  // Sets SelectProjectPictures: the next page change picks "slikaa.png" and
  // "slikab.png".
  std::function<void()> selectProjectPictures;

  // Hides the floating preview window of the workshop.
  std::function<void()> hidePreviewWindow;
};

}  // namespace glintex
