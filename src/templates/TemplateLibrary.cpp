// Switching the buttons folder: a chosen folder, the default one, the
// previous one, and the Buttons Folder dialog that lists the known folders.
#include "templates/TemplateLibrary.h"

#include "base/FolderTools.h"
#include "base/TextEncoding.h"
#include "project/Settings.h"
#include "ui/BusyCursor.h"

namespace glintex {

// The callback captures `this`, so a context is usable only while this library lives; a folder
// picked in the dialog goes through SwitchButtonsFolder, so the caption, the list and the rescan
// follow.
ButtonsFolderDialogContext TemplateLibrary::FolderDialogContext() {
  return {c_.ui,
          c_.folders,
          c_.texts,
          folderBrowserPath,
          c_.buttonsFolderPanel,
          [this](const std::string& target) { SwitchButtonsFolder(target); }};
}

void TemplateLibrary::ShowNavigationPart() {
  c_.pages.page = MainPage::Navigation;
  c_.wizardNavigatorVisible = true;
  c_.workshopNavigatorVisible = false;
}

void TemplateLibrary::RescanButtonsFolder() {
  ButtonPage& buttons = c_.buttons;
  buttons.tables.sizeList.Clear();
  // Lets the emptied size list show before the rebuild, which can take a while on a large folder.
  c_.ui.ProcessEvents();
  ShowNavigationPart();
  c_.pages.subPage = WizardPage::List;
  // Both flags are set before OnPageAreaEnter, so entering the page refilters and rescans at once
  // instead of on a later visit.
  buttons.RefilterNeeded = true;
  buttons.tables.Recreate();
  buttons.RescanNeeded = true;
  buttons.OnPageAreaEnter(c_.buttonContext());
}

void TemplateLibrary::SwitchButtonsFolder(std::string target) {
  folderBrowserPath = target;
  const BusyCursor busy(c_.ui);
  // The old folder must be saved before it is overwritten; reversing these two lines would make
  // both fields name the target.
  c_.folders.PreviousButtonsFolder = c_.folders.ButtonsFolder;
  c_.folders.ButtonsFolder = target;
  // The comparison ignores ASCII case, so "C:/Btn" and "c:/btn" count as one entry, and the
  // caption changes only when a folder is new to the list.
  if (!buttonsFolderDialog.Contains(target)) {
    c_.caption = target;
    buttonsFolderDialog.Append(target);
  }
  RescanButtonsFolder();
}

void TemplateLibrary::OnDefaultButtonsFolderClicked() {
  AppFolders& folders = c_.folders;
  // Returning here also leaves "Export To HTML" and status panel 2 as they were.
  if (EqualsIgnoreAsciiCase(folders.ButtonsFolder, folders.DefaultButtonsFolder)) return;
  c_.exportToHtmlButtonEnabled = false;
  folderBrowserPath = folders.ButtonsFolder;
  SwitchButtonsFolder(folders.DefaultButtonsFolder);
  // Set after the switch, so the panel names the new folder.
  c_.buttonsFolderPanel = ButtonsFolderStatusText(folders);
}

void TemplateLibrary::OnPreviousButtonsFolderClicked() {
  AppFolders& folders = c_.folders;
  if (IsFolderEmpty(folders.ButtonsFolder)) return;
  // Copied before the overwrite: with current A and previous B the result is current B and
  // previous A, and that swap happens only once the rescan has returned.
  const std::string kept = folders.ButtonsFolder;
  const BusyCursor busy(c_.ui);
  folders.ButtonsFolder = folders.PreviousButtonsFolder;
  RescanButtonsFolder();
  folders.PreviousButtonsFolder = kept;
}

void TemplateLibrary::OnButtonsFolderClicked() {
  c_.workshopNavigatorVisible = false;
  buttonsFolderDialog.Show();
}

}  // namespace glintex
