#pragma once
// The Download Languages dialog: the server's languages in a blue list that
// fills the window, and Close (also Escape), bound to the core's DownloadLanguagesDialog model.
// Once shown it fetches the index; a double-click downloads the entry and
// closes. Transfers block the window under the busy cursor.
#include <QDialog>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class DownloadLanguagesDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  DownloadLanguagesDialogWindow(MainForm& form, QWidget* parent);

  // `model` must be a DownloadLanguagesDialog; returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowList();

  MainForm& form_;
  DownloadLanguagesDialog* model_ = nullptr;
  QListWidget* languageList_;
  QPushButton* closeButton_;
};

}  // namespace glintex::gui
