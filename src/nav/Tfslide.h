#pragma once
// The entry dialog of the navigation list ("Add Buton"): the boxes for one
// entry's caption, link type, URL, target and alternate text, as plain state,
// and the dialog's handlers. It is made once and reused for every Add and
// Edit, so the boxes keep their contents between uses unless the caller
// clears them. The outcome is 1 after OK and 0 after any other way out.
#include <string>

#include "nav/EditBox.h"
#include "nav/EditableChoice.h"
#include "project/TProjectState.h"
#include "ui/Ui.h"

namespace glintex {

class Tfslide : public DialogModel {
 public:
  // The dialog's own texts: built-in English, replaced when a language is applied.
  struct Texts {
    std::string caption = "Add Buton";   // window caption
    std::string l1 = "Caption";
    std::string l2 = "Link Type";
    std::string l3 = "URL";
    std::string l4 = "Target";
    std::string l5 = "Alternate Text";
    std::string bb2 = "OK";
    std::string bb1 = "Cancel";
  };

  // The boxes that can hold the keyboard focus, in tab order.
  enum class Box { ename, elink, eurl, cblink, ealt };

  const char* Kind() const override { return "Tfslide"; }

  Texts texts;
  EditBox ename;
  // Link types by index: web site, FTP, e-mail (the prefixes of LinkPrefix.h).
  EditableChoice elink{{"Web Site", "FTP", "Email Adress"}, "Web site"};
  EditBox eurl;
  EditableChoice cblink{{"_blank", "_self", "_parent", "_top"}, ""};
  EditBox ealt;

  int Outcome() const { return outcome_; }
  bool IsOpen() const { return open_; }
  Box Focus() const { return focus_; }
  // The window reports focus moving to a box (the URL box goes through eurlEnter).
  void SetFocus(Box box) { focus_ = box; }

  // Called just before the dialog is shown: outcome 0, open.
  void BeginModal();

  // The dialog is shown: focus to the caption box.
  void FormActivate();
  // The link type changed: the URL gets the chosen type's prefix in place of
  // any it had; with no type chosen the URL stays as it is.
  void elinkChange();
  // The URL box receives the focus: caret after the last character.
  void eurlEnter();
  // OK: accepted, the project has changed, the dialog closes.
  void bb2Click(TProjectState& project);
  // Cancel (also the Escape key): not accepted, the dialog closes.
  void bb1Click();
  // Closed by the window frame: not accepted.
  void FormClose();

 private:
  int outcome_ = 0;
  bool open_ = false;
  Box focus_ = Box::ename;
};

}  // namespace glintex
