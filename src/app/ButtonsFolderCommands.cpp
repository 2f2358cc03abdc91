// Switching the buttons folder: a chosen folder, the default one and the
// previous one. Each switch rescans the folder at once.
#include "app/Tmainform.h"
#include "base/FolderTools.h"
#include "base/TextEncoding.h"
#include "project/Settings.h"
#include "ui/BusyCursor.h"

namespace glintex {

// Empties the disponibile table, lets events run and shows the wizard's list sub-page.
// RefilterNeeded is set before the tables are recreated and RescanNeeded after, both before
// nbookEnter runs.
void Tmainform::RescanButtonsFolder() {
  buttons.tables.disponibile.Clear();
  ui_.ProcessEvents();
  shell.page = MainPage::Navigation;
  shell.xinavigatorVisible = true;
  shell.buttonnavigatorVisible = false;
  shell.subPage = WizardPage::List;
  buttons.RefilterNeeded = true;
  buttons.tables.Recreate();
  buttons.RescanNeeded = true;
  nbookEnter();
}

void Tmainform::SwitchButtonsFolder(const std::string& target) {
  bffPath = target;
  const BusyCursor busy(ui_);
  folders.PreviousButtonsFolder = folders.ButtonsFolder;
  folders.ButtonsFolder = target;
  bool known = false;
  for (const std::string& entry : flist) {
    // Compared ignoring ASCII case, so a folder already listed in another case is not added again.
    if (EqualsIgnoreAsciiCase(entry, target)) known = true;
  }
  if (!known) {
    shell.caption = target;
    flist.push_back(target);
  }
  RescanButtonsFolder();
}

void Tmainform::DefaultButtonsFolder1Click() {
  // Already on the default folder, ignoring ASCII case: no rescan, and the previous folder is
  // kept.
  if (EqualsIgnoreAsciiCase(folders.ButtonsFolder, folders.DefaultButtonsFolder)) return;
  shell.SBHTMLEnabled = false;
  bffPath = folders.ButtonsFolder;
  SwitchButtonsFolder(folders.DefaultButtonsFolder);
  shell.statusPanels[2] = ButtonsFolderStatusText(folders);
}

void Tmainform::SAveProjectAs1Click() {
  if (IsFolderEmpty(folders.ButtonsFolder)) return;
  const std::string kept = folders.ButtonsFolder;
  const BusyCursor busy(ui_);
  // Swaps the current and previous folders, so two calls in a row return to the starting folder;
  // unlike SwitchButtonsFolder, it leaves flist alone.
  folders.ButtonsFolder = folders.PreviousButtonsFolder;
  RescanButtonsFolder();
  folders.PreviousButtonsFolder = kept;
}

void Tmainform::Edit1Click() {
  ui_.ProcessEvents();
  ui_.SetProgressCaption("Progress");
}

}  // namespace glintex
