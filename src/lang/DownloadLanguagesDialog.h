#pragma once
// The Download Languages dialog: the sorted list `languageList` of the languages the
// server offers, fetched each time the dialog is shown, and a double-click
// that downloads one into the language folder and closes the dialog. Every
// failure shows `failureMessage` ("Error in file download." in English) with
// the reason below it (the server's answer, a file that could not be
// written) and leaves the list and the stored files as they were. Transfers block, under
// the busy cursor.
#include <string>
#include <vector>

#include "lang/LanguageDialogContext.h"
#include "lang/LanguageDownload.h"
#include "ui/Ui.h"

namespace glintex {

class DownloadLanguagesDialog : public DialogModel {
 public:
  const char* Kind() const override { return "DownloadLanguagesDialog"; }

  // The text every failure shows; the language in force replaces it.
  std::string failureMessage = kDownloadFailedMessage;

  // The list keeps the last index loaded between showings.
  const std::vector<std::string>& Items() const { return items_; }
  int Selected() const { return selected_; }
  // The window reports the selected row (-1: none).
  void SetSelection(int index) { selected_ = index; }
  bool IsOpen() const { return open_; }

  // Just before the dialog is shown.
  void BeginModal() { open_ = true; }
  // The dialog is shown: fetches the index and lists it.
  void OnActivate(const LanguageDialogContext& context);
  // Double-click: downloads the selected language (none selected: nothing),
  // lists the stored index again, and closes.
  void OnLanguageDblClick(const LanguageDialogContext& context);
  // Close, Escape or the frame.
  void OnCloseClicked() { open_ = false; }

 private:
  void LoadStoredIndex(const LanguageDialogContext& context);
  void TellFailure(Ui& ui, const std::string& reason) const;

  std::vector<std::string> items_;
  int selected_ = -1;
  bool open_ = false;
};

}  // namespace glintex
