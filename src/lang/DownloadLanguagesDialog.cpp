/*
 * The model side of the download dialog: it fetches through the context's downloader under a busy
 * cursor, lists the stored index sorted, and reports failures in a message box. A failure skips
 * LoadStoredIndex, so items_ keeps the last index loaded.
 */
#include "lang/DownloadLanguagesDialog.h"

#include "lang/LanguageNames.h"
#include "ui/BusyCursor.h"

namespace glintex {

void DownloadLanguagesDialog::TellFailure(Ui& ui, const std::string& reason) const {
  // The configured message comes first, then a blank line, then the reason.
  ui.Message(MessageKind::Information, failureMessage + "\n\n" + reason, MessageButtons::Ok);
}

void DownloadLanguagesDialog::LoadStoredIndex(const LanguageDialogContext& context) {
  items_ = context.downloader.StoredIndex();
  SortLikeListBox(items_);
  // The selection is cleared because the rows have just been replaced.
  selected_ = -1;
}

void DownloadLanguagesDialog::OnActivate(const LanguageDialogContext& context) {
  std::string error;
  {
    const BusyCursor busy(context.ui);
    error = context.downloader.FetchIndex();
  }
  if (error.empty()) {
    LoadStoredIndex(context);
  } else {
    TellFailure(context.ui, error);
  }
}

void DownloadLanguagesDialog::OnLanguageDblClick(const LanguageDialogContext& context) {
  // The range check also rejects -1 and a row left over from an earlier list.
  if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return;
  // The name is copied because LoadStoredIndex replaces items_.
  const std::string name = items_[static_cast<std::size_t>(selected_)];
  std::string error;
  {
    const BusyCursor busy(context.ui);
    error = context.downloader.FetchLanguage(name);
  }
  if (error.empty()) {
    LoadStoredIndex(context);
  } else {
    TellFailure(context.ui, error);
  }
  // The dialog closes whether the download succeeded or not.
  open_ = false;
}

}  // namespace glintex
