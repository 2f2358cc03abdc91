/*
 * Tracks the name dialog's open, accepted and focus flags. BeginModal opens it, and OK, Cancel or
 * the window frame close it; only OK leaves it accepted.
 */
#include "nav/Tfbfn.h"

#include "nav/HtmlGenerator.h"
#include "project/MakeRandomName.h"

namespace glintex {

void Tfbfn::BeginModal() {
  accepted_ = false;
  open_ = true;
}

void Tfbfn::FormShow() { nameBoxFocused_ = true; }

void Tfbfn::OKClick(Ui& ui) {
  const std::string& name = nameBox.Text();
  // An empty name is accepted unchecked. An invalid non-empty name shows a warning and keeps the
  // dialog open with the name box focused.
  if (!name.empty() && !IsValidButtonsFolderName(name)) {
    ui.Message(MessageKind::Warning, texts.invalidName, MessageButtons::Ok);
    nameBoxFocused_ = true;
    return;
  }
  accepted_ = true;
  open_ = false;
}

void Tfbfn::CancelClick() {
  accepted_ = false;
  open_ = false;
}

void Tfbfn::ResetClick(RandomSource& random, const std::filesystem::path& buttonsFolder) {
  nameBox.SetText(MakeRandomName(random, buttonsFolder));
}

void Tfbfn::FormClose() {
  accepted_ = false;
  open_ = false;
}

}  // namespace glintex
