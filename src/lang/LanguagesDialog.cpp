/*
 * Holds the dialog's list of language names and its selection. A choice is turned into
 * folders.LanguageFile, built as language folder + "/" + name + ".jez".
 */
#include "lang/LanguagesDialog.h"

#include "lang/LanguageNames.h"

namespace glintex {

std::string LanguagesDialog::LanguagePath(const AppFolders& folders, const std::string& name) {
  return folders.LanguageFolder + "/" + name + ".jez";
}

void LanguagesDialog::FillList(const AppFolders& folders) {
  items_ = ListLanguageNames(folders.LanguageFolder);
  // Refilling clears the selection, because the old index could now name a different entry or
  // point past the end of the list.
  selected_ = -1;
}

void LanguagesDialog::OnLanguageDblClick(AppFolders& folders) {
  // An index outside the list, including -1 for no selection, leaves LanguageFile unchanged and
  // the dialog open.
  if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return;
  folders.LanguageFile = LanguagePath(folders, items_[static_cast<std::size_t>(selected_)]);
  open_ = false;
}

void LanguagesDialog::OnEnglishClicked(AppFolders& folders) {
  folders.LanguageFile = LanguagePath(folders, "English");
  open_ = false;
}

void LanguagesDialog::OnDownloadLanguagesClicked(const LanguageDialogContext& context) {
  downloadLanguagesDialog.BeginModal();
  context.ui.ShowModal(downloadLanguagesDialog);
  downloadLanguagesDialog.OnCloseClicked();  // however it went away, it is closed now
  // The list is refilled after the download dialog closes, so files stored in the meantime appear.
  FillList(context.folders);
}

}  // namespace glintex
