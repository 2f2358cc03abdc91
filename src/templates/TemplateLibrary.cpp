// Switching the buttons folder: a chosen folder, the default one, the
// previous one, and the Buttons Folder dialog that lists the known folders.
#include "templates/TemplateLibrary.h"

#include "base/FolderTools.h"
#include "base/TextEncoding.h"
#include "project/Settings.h"
#include "ui/BusyCursor.h"

namespace glintex {

TfbutfolContext TemplateLibrary::FolderDialogContext() {
  return {c_.ui,
          c_.folders,
          c_.texts,
          bffPath,
          c_.buttonsFolderPanel,
          [this](const std::string& target) { SwitchButtonsFolder(target); }};
}

void TemplateLibrary::ShowNavigationPart() {
  c_.pages.page = MainPage::Navigation;
  c_.xinavigatorVisible = true;
  c_.buttonnavigatorVisible = false;
}

void TemplateLibrary::RescanButtonsFolder() {
  ButtonPage& buttons = c_.buttons;
  buttons.tables.disponibile.Clear();
  c_.ui.ProcessEvents();
  ShowNavigationPart();
  c_.pages.subPage = WizardPage::List;
  buttons.RefilterNeeded = true;
  buttons.tables.Recreate();
  buttons.RescanNeeded = true;
  buttons.nbookEnter(c_.buttonContext());
}

void TemplateLibrary::SwitchButtonsFolder(std::string target) {
  bffPath = target;
  const BusyCursor busy(c_.ui);
  c_.folders.PreviousButtonsFolder = c_.folders.ButtonsFolder;
  c_.folders.ButtonsFolder = target;
  if (!fbutfol.Contains(target)) {
    c_.caption = target;
    fbutfol.Append(target);
  }
  RescanButtonsFolder();
}

void TemplateLibrary::DefaultButtonsFolder1Click() {
  TAppFolders& folders = c_.folders;
  if (EqualsIgnoreAsciiCase(folders.ButtonsFolder, folders.DefaultButtonsFolder)) return;
  c_.SBHTMLEnabled = false;
  bffPath = folders.ButtonsFolder;
  SwitchButtonsFolder(folders.DefaultButtonsFolder);
  c_.buttonsFolderPanel = ButtonsFolderStatusText(folders);
}

void TemplateLibrary::SAveProjectAs1Click() {
  TAppFolders& folders = c_.folders;
  if (IsFolderEmpty(folders.ButtonsFolder)) return;
  const std::string kept = folders.ButtonsFolder;
  const BusyCursor busy(c_.ui);
  folders.ButtonsFolder = folders.PreviousButtonsFolder;
  RescanButtonsFolder();
  folders.PreviousButtonsFolder = kept;
}

void TemplateLibrary::ButtonsFolder2Click() {
  c_.buttonnavigatorVisible = false;
  fbutfol.Show();
}

}  // namespace glintex
