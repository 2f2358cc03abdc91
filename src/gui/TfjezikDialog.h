#pragma once
// The Languages dialog: the language files in a sorted list, "English",
// Download Languages and Cancel, bound to the core's Tfjezik model. A
// double-click on an entry or "English" chooses and closes. The dialog makes
// the Download Languages dialog and registers both with the Ui, so the core
// finds them by their models' kinds.
#include <QDialog>

#include "app/Tmainform.h"
#include "gui/ModalWindow.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class QtUi;
class TfdlDialog;

class TfjezikDialog : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  TfjezikDialog(Tmainform& form, QtUi& ui, QWidget* parent);
  ~TfjezikDialog() override;

  // `model` must be a Tfjezik; returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  // Its own texts; the download dialog keeps those it was made with.
  void ApplyLanguage();

 public slots:
  void reject() override;

 private:
  void ShowList();
  void CentreOnParent();

  Tmainform& form_;
  QtUi& ui_;
  Tfjezik* model_ = nullptr;
  QListWidget* lb_;
  QPushButton* speedButton1_;
  QPushButton* bb2_;
  QPushButton* bb1_;
  TfdlDialog* fdl_;
};

}  // namespace glintex::gui
