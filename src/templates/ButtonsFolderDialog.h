#pragma once
// The Buttons Folder dialog: the list `folderList` of known buttons folders with
// its multiple selection, and the handlers of Add (addButton), OK (okButton) and a
// double-click on the list, Remove (removeButton) and Cancel (cancelButton). The dialog is not
// modal: the main window shows it while Visible() and hides it when a
// handler closes it. The list never holds two entries that differ only in
// ASCII letter case when it grows through Append.
//
// OK and the double-click need an entry: on an empty list they do nothing
// (OkEnabled() is false), so the folder stays as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "templates/ButtonsFolderDialogContext.h"

namespace glintex {

class ButtonsFolderDialog {
 public:
  // The creation step: the list as kept in `listFile` ("buttlist.dat"), none
  // selected; a missing file gives an empty list. Returns what went wrong
  // reading the file (the list is then empty), or an empty text.
  std::string OnCreate(const std::filesystem::path& listFile);

  const std::vector<std::string>& Items() const { return items_; }
  // Replaces the list; none selected.
  void SetItems(std::vector<std::string> items);
  // True when an entry equals `folder` ignoring ASCII letter case.
  bool Contains(const std::string& folder) const;
  // Appends `folder` unless Contains(folder).
  void Append(const std::string& folder);

  bool IsSelected(int index) const;
  // The window reports the user's selection: exactly these entries
  // (positions outside the list are ignored).
  void SetSelection(const std::vector<int>& indices);
  // The lowest-numbered selected entry; 0 when none is selected.
  int ChosenIndex() const;

  bool Visible() const { return visible_; }
  // View > Buttons Folder shows the dialog.
  void Show() { visible_ = true; }

  bool OkEnabled() const { return !items_.empty(); }

  // The window was activated: the first entry becomes the selection.
  void OnActivate();
  // Add: the folder browser, titled "Buttons Folder", starts at the buttons
  // folder. A picked folder becomes current (the previous one kept as
  // PreviousButtonsFolder; the templates are not rescanned) and joins the
  // list unless it is there in any letter case.
  void OnAddClicked(const ButtonsFolderDialogContext& context);
  // OK: switches to the chosen entry, shows it in status panel 2 and closes.
  void OnOkClicked(const ButtonsFolderDialogContext& context);
  // Double-click on the list: as OK.
  void OnFolderListDblClick(const ButtonsFolderDialogContext& context);
  // Remove: deletes every selected entry.
  void OnRemoveClicked();
  // Cancel: the normal cursor back, and the dialog closes.
  void OnCancelClicked(const ButtonsFolderDialogContext& context);
  // Closes the dialog however it was asked to (a button, Escape, the frame):
  // status panel 2 shows the language's prefix and the buttons folder. Does
  // nothing when the dialog is not visible.
  void Close(const ButtonsFolderDialogContext& context);

 private:
  void SwitchToChosen(const ButtonsFolderDialogContext& context);

  std::vector<std::string> items_;
  std::vector<bool> selected_;
  bool visible_ = false;
};

}  // namespace glintex
