#pragma once
// The Languages dialog: the sorted list `languageList` of the language files in the
// language folder, "English" (englishButton), Download Languages (downloadLanguagesButton) and
// Cancel (cancelButton). A double-click on an entry or "English" sets LanguageFile
// and closes; Cancel closes without change. The caller applies the language
// again after the dialog closes, however it closed.
#include <string>
#include <vector>

#include "lang/DownloadLanguagesDialog.h"
#include "lang/LanguageDialogContext.h"
#include "ui/Ui.h"

namespace glintex {

class LanguagesDialog : public DialogModel {
 public:
  const char* Kind() const override { return "LanguagesDialog"; }

  // The download dialog, opened from this one.
  DownloadLanguagesDialog downloadLanguagesDialog;

  const std::vector<std::string>& Items() const { return items_; }
  int Selected() const { return selected_; }
  void SetSelection(int index) { selected_ = index; }
  bool IsOpen() const { return open_; }

  // Clears the list and fills it with the names of the "*.jez" files of the
  // language folder.
  void FillList(const AppFolders& folders);
  void BeginModal() { open_ = true; }

  // Double-click: LanguageFile := the selected entry's file (none selected:
  // nothing happens, the dialog stays).
  void OnLanguageDblClick(AppFolders& folders);
  // "English": LanguageFile := "English.jez" in the language folder, which
  // need not exist (the built-in texts then apply).
  void OnEnglishClicked(AppFolders& folders);
  // Cancel, Escape or the frame: no change.
  void OnCancelClicked() { open_ = false; }
  // Download Languages: the download dialog, modally; when it has closed,
  // however it closed, the list is filled anew.
  void OnDownloadLanguagesClicked(const LanguageDialogContext& context);

 private:
  static std::string LanguagePath(const AppFolders& folders, const std::string& name);

  std::vector<std::string> items_;
  int selected_ = -1;
  bool open_ = false;
};

}  // namespace glintex
