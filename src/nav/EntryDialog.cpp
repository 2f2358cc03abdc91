/*
 * Handlers that reset and record the dialog's outcome, open state, purpose and focus; only OK sets
 * outcome 1 and marks the project changed.
 */
#include "nav/EntryDialog.h"

#include "nav/LinkPrefix.h"

namespace glintex {

void EntryDialog::BeginModal(Purpose purpose) {
  outcome_ = 0;
  open_ = true;
  purpose_ = purpose;
}

void EntryDialog::OnActivate() { focus_ = Box::Caption; }

void EntryDialog::OnLinkTypeChange() {
  const int type = linkTypeBox.ItemIndex();
  // A typed link type that spells no entry gives -1 and leaves the URL untouched.
  if (type < 0 || static_cast<std::size_t>(type) >= kLinkPrefixes.size()) return;
  urlBox.SetText(std::string(kLinkPrefixes[static_cast<std::size_t>(type)]) +
                 StripLinkPrefix(urlBox.Text()));
}

void EntryDialog::OnUrlBoxEnter() {
  focus_ = Box::Url;
  urlBox.SetSelection(urlBox.Length(), 0);
}

void EntryDialog::OnOkClicked(ProjectState& project) {
  outcome_ = 1;
  project.ProjectChanged = true;
  open_ = false;
}

void EntryDialog::OnCancelClicked() {
  outcome_ = 0;
  open_ = false;
}

void EntryDialog::OnClose() {
  outcome_ = 0;
  open_ = false;
}

}  // namespace glintex
