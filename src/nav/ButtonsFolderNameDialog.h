#pragma once
// The Buttons Folder Name dialog: one box with the name of the picture folder
// beside the HTML file, and OK, Cancel and Reset. It is made once and reused,
// so the box keeps its text between uses unless the caller fills it.
//
// The name becomes part of paths and of a script function name, so OK takes
// only an empty box (no name yet: a fresh one is drawn when needed) or one
// plain name of ASCII letters, digits and underscores; anything else is
// refused with a message and the dialog stays open.
#include <filesystem>
#include <string>

#include "base/RandomSource.h"
#include "nav/EditBox.h"
#include "ui/Ui.h"

namespace glintex {

class ButtonsFolderNameDialog : public DialogModel {
 public:
  // The dialog's own texts, built-in English.
  struct Texts {
    std::string caption = "Buttons Folder Name";
    std::string label = "Buttons Folder Name:";
    std::string ok = "OK";
    std::string cancel = "Cancel";
    std::string reset = "Reset";
    std::string invalidName = "The folder name may only hold letters, digits and underscores.";
  };

  const char* Kind() const override { return "ButtonsFolderNameDialog"; }

  Texts texts;
  EditBox nameBox;

  bool Accepted() const { return accepted_; }
  bool IsOpen() const { return open_; }
  bool NameBoxFocused() const { return nameBoxFocused_; }
  // The window reports the focus leaving the box (to a button).
  void NameBoxLostFocus() { nameBoxFocused_ = false; }

  // Called just before the dialog is shown: not accepted, open.
  void BeginModal();
  // The dialog is shown: focus to the box.
  void OnShow();

  // OK: an empty box or a valid name is accepted and the dialog closes; any
  // other text brings a warning through `ui`, and the dialog stays open.
  void OnOkClicked(Ui& ui);
  // Cancel (also the Escape key): not accepted, the dialog closes.
  void OnCancelClicked();
  // Reset: a fresh random name (none naming a file in `buttonsFolder`) in the box.
  void OnResetClicked(RandomSource& random, const std::filesystem::path& buttonsFolder);
  // Closed by the window frame: not accepted.
  void OnClose();

 private:
  bool accepted_ = false;
  bool open_ = false;
  bool nameBoxFocused_ = false;
};

}  // namespace glintex
