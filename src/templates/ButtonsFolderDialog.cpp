/*
 * Keeps the dialog's folder list with one selection flag per entry, and runs its button handlers
 * against the outside state passed in a ButtonsFolderDialogContext. Every change to the list also
 * resizes selected_, so the two vectors keep equal length and one index serves both. OK and
 * double-click share SwitchToChosen and then Close, the one place where the dialog becomes hidden.
 */
#include "templates/ButtonsFolderDialog.h"

#include <exception>
#include <utility>

#include "base/TextEncoding.h"
#include "project/ButtonsFolderList.h"
#include "project/Settings.h"
#include "ui/BusyCursor.h"

namespace glintex {

std::string ButtonsFolderDialog::OnCreate(const std::filesystem::path& listFile) {
  try {
    SetItems(LoadButtonsFolderListFile(listFile));
  } catch (const std::exception& e) {
    SetItems({});
    return e.what();
  }
  return {};
}

void ButtonsFolderDialog::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
}

bool ButtonsFolderDialog::Contains(const std::string& folder) const {
  for (const std::string& entry : items_) {
    if (EqualsIgnoreAsciiCase(entry, folder)) return true;
  }
  return false;
}

void ButtonsFolderDialog::Append(const std::string& folder) {
  if (Contains(folder)) return;
  items_.push_back(folder);
  selected_.push_back(false);
}

bool ButtonsFolderDialog::IsSelected(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < selected_.size() &&
         selected_[static_cast<std::size_t>(index)];
}

void ButtonsFolderDialog::SetSelection(const std::vector<int>& indices) {
  selected_.assign(items_.size(), false);
  for (const int index : indices) {
    if (index >= 0 && static_cast<std::size_t>(index) < selected_.size()) {
      selected_[static_cast<std::size_t>(index)] = true;
    }
  }
}

int ButtonsFolderDialog::ChosenIndex() const {
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) return static_cast<int>(i);
  }
  // A selection of {3, 1} gives 1, since the scan runs from the front.
  return 0;
}

void ButtonsFolderDialog::OnActivate() {
  if (!items_.empty()) SetSelection({0});
}

void ButtonsFolderDialog::OnAddClicked(const ButtonsFolderDialogContext& context) {
  const auto picked = context.ui.ChooseFolder(context.texts.Text("Filedialogs", "ButtonsFolder"),
                                              context.folders.ButtonsFolder);
  if (!picked) return;
  const BusyCursor busy(context.ui);
  // The old folder must be saved before the next line overwrites it.
  context.folders.PreviousButtonsFolder = context.folders.ButtonsFolder;
  context.folders.ButtonsFolder = *picked;
  Append(*picked);
}

void ButtonsFolderDialog::SwitchToChosen(const ButtonsFolderDialogContext& context) {
  // The browser path takes the current buttons folder before the switch runs.
  context.folderBrowserPath = context.folders.ButtonsFolder;
  // Copied: the switch may change the list.
  const std::string chosen = items_[static_cast<std::size_t>(ChosenIndex())];
  context.switchButtonsFolder(chosen);
}

void ButtonsFolderDialog::OnOkClicked(const ButtonsFolderDialogContext& context) {
  if (!OkEnabled()) return;
  SwitchToChosen(context);
  context.buttonsFolderPanel = ButtonsFolderStatusText(context.folders);
  Close(context);
}

void ButtonsFolderDialog::OnFolderListDblClick(const ButtonsFolderDialogContext& context) {
  if (!OkEnabled()) return;
  SwitchToChosen(context);
  Close(context);
}

void ButtonsFolderDialog::OnRemoveClicked() {
  // Walking from the back means each erase shifts only entries already visited. With entries 0 and
  // 2 of three selected, 2 goes first, then 0, leaving the old entry 1.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (!selected_[i]) continue;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ButtonsFolderDialog::OnCancelClicked(const ButtonsFolderDialogContext& context) {
  context.ui.SetBusyCursor(false);
  Close(context);
}

void ButtonsFolderDialog::Close(const ButtonsFolderDialogContext& context) {
  // This check makes a second close from another handler leave the status panel untouched.
  if (!visible_) return;
  visible_ = false;
  context.buttonsFolderPanel =
      context.texts.Text("Statusbar", "Buttonsfolder") + " " + context.folders.ButtonsFolder;
}

}  // namespace glintex
