#pragma once
// What the Button sub-page's handlers reach outside the page: the user, the
// program's folders, the project's flags, the shared colour dialog, the texts
// in force, which page and sub-page the main window shows, the navigation
// entries, and the export state RenderButtons reads (the "HTML File
// Location" box, FullPageMode and the markup). All of it outlives the call; the handlers
// read the shell, the entries and the export state and never change them.
#include <string>
#include <vector>

#include "lang/LanguageTexts.h"
#include "project/AppFolders.h"
#include "project/ColorDialog.h"
#include "project/ExportMarkup.h"
#include "project/ExportPictures.h"
#include "project/NavItem.h"
#include "project/ProjectState.h"
#include "ui/ShownPages.h"
#include "ui/Ui.h"

namespace glintex {

struct ButtonPageContext {
  Ui& ui;
  const AppFolders& folders;
  ProjectState& project;
  ColorDialogState& colorDialog;
  const LanguageTexts& texts;
  const ShownPages& shell;  // the page and sub-page on screen
  const std::vector<NavItem>& entries;
  const std::string& htmlFileLocation;  // the "HTML File Location" box
  const bool& FullPageMode;
  // The export's markup: the modern one renders transparent backgrounds.
  ExportMarkup markup = ExportMarkup::Classic;
  // The densities the modern markup renders besides 1x.
  std::vector<int> densities{1};
  // How the modern markup's pictures are written: files or sheets, PNG or WebP.
  PictureLayout pictures = PictureLayout::Files;
  PictureEncoding encoding = PictureEncoding::Png;
};

}  // namespace glintex
