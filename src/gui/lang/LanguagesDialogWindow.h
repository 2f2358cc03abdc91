#pragma once
// The Languages dialog: the language files in a sorted list, "English",
// Download Languages and Cancel, bound to the core's LanguagesDialog model. A
// double-click on an entry or "English" chooses and closes. The dialog makes
// the Download Languages dialog and registers both with the Ui, so the core
// finds them by their models' kinds.
#include <QDialog>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class QtUi;
class DownloadLanguagesDialogWindow;

class LanguagesDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  LanguagesDialogWindow(MainForm& form, QtUi& ui, QWidget* parent);
  ~LanguagesDialogWindow() override;

  // `model` must be a LanguagesDialog; returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  // Its own texts; the download dialog keeps those it was made with.
  void ApplyLanguage();

 public slots:
  void reject() override;

 private:
  void ShowList();
  void CentreOnParent();

  MainForm& form_;
  QtUi& ui_;
  LanguagesDialog* model_ = nullptr;
  QListWidget* languageList_;
  QPushButton* englishButton_;
  QPushButton* downloadLanguagesButton_;
  QPushButton* cancelButton_;
  DownloadLanguagesDialogWindow* downloadLanguagesWindow_;
};

}  // namespace glintex::gui
