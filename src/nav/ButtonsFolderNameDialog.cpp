/*
 * Handlers that move the dialog between open and closed and record whether it was accepted. Only
 * OK accepts, and only with an empty box or a valid name; when a name is refused, the focus goes
 * back to the name box.
 */
#include "nav/ButtonsFolderNameDialog.h"

#include "nav/HtmlGenerator.h"
#include "project/MakeRandomName.h"

namespace glintex {

void ButtonsFolderNameDialog::BeginModal() {
  accepted_ = false;
  open_ = true;
}

void ButtonsFolderNameDialog::OnShow() { nameBoxFocused_ = true; }

void ButtonsFolderNameDialog::OnOkClicked(Ui& ui) {
  const std::string& name = nameBox.Text();
  // An empty box passes, so the caller can draw a fresh name when one is needed.
  if (!name.empty() && !IsValidButtonsFolderName(name)) {
    ui.Message(MessageKind::Warning, texts.invalidName, MessageButtons::Ok);
    nameBoxFocused_ = true;
    return;
  }
  accepted_ = true;
  open_ = false;
}

void ButtonsFolderNameDialog::OnCancelClicked() {
  accepted_ = false;
  open_ = false;
}

void ButtonsFolderNameDialog::OnResetClicked(RandomSource& random, const std::filesystem::path& buttonsFolder) {
  nameBox.SetText(MakeRandomName(random, buttonsFolder));
}

void ButtonsFolderNameDialog::OnClose() {
  accepted_ = false;
  open_ = false;
}

}  // namespace glintex
