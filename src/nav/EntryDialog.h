#pragma once
// The entry dialog of the navigation list ("Add Button"): the boxes for one
// entry's caption, link type, URL, target and alternate text, as plain state,
// and the dialog's handlers. It is made once and reused for every Add and
// Edit, so the boxes keep their contents between uses unless the caller
// clears them. The outcome is 1 after OK and 0 after any other way out.
#include <string>

#include "nav/EditBox.h"
#include "nav/EditableChoice.h"
#include "project/ProjectState.h"
#include "ui/Ui.h"

namespace glintex {

class EntryDialog : public DialogModel {
 public:
  // The window captions: built-in English, replaced when a language is applied.
  struct Texts {
    std::string addCaption = "Add Button";
    std::string editCaption = "Edit Button";
  };
  // What the dialog is opened for: a new entry, or changing one.
  enum class Purpose { Add, Edit };

  // The boxes that can hold the keyboard focus, in tab order.
  enum class Box { Caption, LinkType, Url, Target, AltText };

  const char* Kind() const override { return "EntryDialog"; }

  Texts texts;
  EditBox captionBox;
  // Link types by index: web site, FTP, e-mail (the prefixes of LinkPrefix.h).
  EditableChoice linkTypeBox{{"Web Site", "FTP", "Email Address"}, "Web site"};
  EditBox urlBox;
  EditableChoice targetBox{{"_blank", "_self", "_parent", "_top"}, ""};
  EditBox altTextBox;

  int Outcome() const { return outcome_; }
  // The window caption for what the dialog was last opened for.
  const std::string& Caption() const {
    return purpose_ == Purpose::Edit ? texts.editCaption : texts.addCaption;
  }
  bool IsOpen() const { return open_; }
  Box Focus() const { return focus_; }
  // The window reports focus moving to a box (the URL box goes through OnUrlBoxEnter).
  void SetFocus(Box box) { focus_ = box; }

  // Called just before the dialog is shown: outcome 0, open, for `purpose`.
  void BeginModal(Purpose purpose = Purpose::Add);

  // The dialog is shown: focus to the caption box.
  void OnActivate();
  // The link type changed: the URL gets the chosen type's prefix in place of
  // any it had; with no type chosen the URL stays as it is.
  void OnLinkTypeChange();
  // The URL box receives the focus: caret after the last character.
  void OnUrlBoxEnter();
  // OK: accepted, the project has changed, the dialog closes.
  void OnOkClicked(ProjectState& project);
  // Cancel (also the Escape key): not accepted, the dialog closes.
  void OnCancelClicked();
  // Closed by the window frame: not accepted.
  void OnClose();

 private:
  int outcome_ = 0;
  bool open_ = false;
  Purpose purpose_ = Purpose::Add;
  Box focus_ = Box::Caption;
};

}  // namespace glintex
