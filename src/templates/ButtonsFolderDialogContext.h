#pragma once
// What the Buttons Folder dialog's handlers reach outside the dialog: the
// user, the program's folders, the texts in force, the folder browser's path,
// status panel 2, and the folder switch of the template library. Everything
// outlives the call.
#include <functional>
#include <string>

#include "lang/LanguageTexts.h"
#include "project/AppFolders.h"
#include "ui/Ui.h"

namespace glintex {

struct ButtonsFolderDialogContext {
  Ui& ui;
  AppFolders& folders;
  const LanguageTexts& texts;
  std::string& folderBrowserPath;             // the folder browser's Path
  std::string& buttonsFolderPanel;  // status panel 2
  // SwitchButtonsFolder: make the folder current and rescan it.
  std::function<void(const std::string&)> switchButtonsFolder;
};

}  // namespace glintex
