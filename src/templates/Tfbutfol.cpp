/*
 * Holds the Buttons Folder dialog's list of known folders, with one selection flag per entry,
 * loaded from a list file by FormCreate; every change keeps items_ and selected_ the same length.
 * Switching hands the chosen entry to the context's switchButtonsFolder callback, and Close names
 * the current folder in the status panel, but only while the dialog is visible.
 */
#include "templates/Tfbutfol.h"

#include <exception>
#include <utility>

#include "base/TextEncoding.h"
#include "project/ButtonsFolderList.h"
#include "project/Settings.h"
#include "ui/BusyCursor.h"

namespace glintex {

// On a load error the list is empty and the error text comes back; success returns an empty text.
std::string Tfbutfol::FormCreate(const std::filesystem::path& listFile) {
  try {
    SetItems(LoadButtonsFolderListFile(listFile));
  } catch (const std::exception& e) {
    SetItems({});
    return e.what();
  }
  return {};
}

void Tfbutfol::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
}

bool Tfbutfol::Contains(const std::string& folder) const {
  for (const std::string& entry : items_) {
    if (EqualsIgnoreAsciiCase(entry, folder)) return true;
  }
  return false;
}

void Tfbutfol::Append(const std::string& folder) {
  // A folder already listed in any ASCII letter case is not added again.
  if (Contains(folder)) return;
  items_.push_back(folder);
  selected_.push_back(false);
}

bool Tfbutfol::IsSelected(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < selected_.size() &&
         selected_[static_cast<std::size_t>(index)];
}

void Tfbutfol::SetSelection(const std::vector<int>& indices) {
  selected_.assign(items_.size(), false);
  for (const int index : indices) {
    if (index >= 0 && static_cast<std::size_t>(index) < selected_.size()) {
      selected_[static_cast<std::size_t>(index)] = true;
    }
  }
}

int Tfbutfol::ChosenIndex() const {
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) return static_cast<int>(i);
  }
  // With nothing selected the first entry counts as chosen.
  return 0;
}

void Tfbutfol::FormActivate() {
  // Each activation selects only the first entry, dropping any earlier selection.
  if (!items_.empty()) SetSelection({0});
}

void Tfbutfol::bb3Click(const TfbutfolContext& context) {
  // The browser starts at the current folder; the pick becomes current and is listed here, with no
  // rescan.
  const auto picked = context.ui.ChooseFolder(kBrowserTitle, context.folders.ButtonsFolder);
  if (!picked) return;
  const BusyCursor busy(context.ui);
  context.folders.PreviousButtonsFolder = context.folders.ButtonsFolder;
  context.folders.ButtonsFolder = *picked;
  Append(*picked);
}

void Tfbutfol::SwitchToChosen(const TfbutfolContext& context) {
  context.bffPath = context.folders.ButtonsFolder;
  // Copied: the switch may change the list.
  const std::string chosen = items_[static_cast<std::size_t>(ChosenIndex())];
  context.switchButtonsFolder(chosen);
}

void Tfbutfol::bb2Click(const TfbutfolContext& context) {
  if (!bb2Enabled()) return;
  SwitchToChosen(context);
  context.buttonsFolderPanel = ButtonsFolderStatusText(context.folders);
  Close(context);
}

void Tfbutfol::flistDblClick(const TfbutfolContext& context) {
  if (!bb2Enabled()) return;
  SwitchToChosen(context);
  Close(context);
}

void Tfbutfol::bb4Click() {
  // Walks from the end so an erase never shifts an index still to be visited: with rows 1 and 3
  // selected, row 3 goes first and row 1 still names the same entry.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (!selected_[i]) continue;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Tfbutfol::bb1Click(const TfbutfolContext& context) {
  // Resets the cursor in case a busy step left it on.
  context.ui.SetBusyCursor(false);
  Close(context);
}

void Tfbutfol::Close(const TfbutfolContext& context) {
  if (!visible_) return;
  visible_ = false;
  context.buttonsFolderPanel =
      context.texts.Text("Statusbar", "Buttonsfolder") + " " + context.folders.ButtonsFolder;
}

}  // namespace glintex
