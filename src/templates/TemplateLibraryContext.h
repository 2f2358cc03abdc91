#pragma once
// What the template library reaches outside itself, filled by the main
// window: the user, the program's folders, the project's flags (ButtonChanged),
// the texts in force, the run's random source, the parts of the shell state it
// changes, the Button sub-page with its tables and pickers, and the two
// pictures Save as Template and Save As write. Everything outlives the
// library; the callbacks are evaluated at each use.
#include <functional>
#include <string>

#include "base/RandomSource.h"
#include "generator/PaintButton.h"
#include "lang/LanguageTexts.h"
#include "nav/ButtonPage.h"
#include "nav/ButtonPageContext.h"
#include "picture/Bitmap.h"
#include "project/AppFolders.h"
#include "project/ProjectState.h"
#include "ui/ShownPages.h"
#include "ui/Ui.h"

namespace glintex {

struct TemplateLibraryContext {
  Ui& ui;
  AppFolders& folders;
  ProjectState& project;
  const LanguageTexts& texts;
  RandomSource& random;

  // The shell: which page and sub-page show, the window caption, status
  // panel 2 (the buttons folder), "Export To HTML" and the two bottom bars.
  ShownPages& pages;
  std::string& caption;
  std::string& buttonsFolderPanel;
  std::string& messagePanel;  // the status bar's last panel
  bool& exportToHtmlButtonEnabled;
  bool& wizardNavigatorVisible;
  bool& workshopNavigatorVisible;

  // The Button sub-page: the template tables, the size list and the pickers,
  // and the context its handlers take.
  ButtonPage& buttons;
  std::function<ButtonPageContext()> buttonContext;

  // The new-button page's painted picture (its PNG image) and the editor's
  // EditedPicture.
  std::function<const Bitmap&()> generatorPicture;
  std::function<const Bitmap&()> editedPicture;
  // The settings the new-button page painted its picture with.
  std::function<PaintButtonSettings()> generatorDesign;
};

}  // namespace glintex
