#pragma once
// The Buttons Folder Name dialog: shows the core's ButtonsFolderNameDialog model modally and
// forwards the box's edits, OK, Cancel (also Escape), Reset and closing by
// the frame to the model's handlers. OK closes the window only when the
// model accepted the name.
#include <QDialog>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace glintex::gui {

class ButtonsFolderNameDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  ButtonsFolderNameDialogWindow(MainForm& form, QWidget* parent);

  // `model` must be the ButtonsFolderNameDialog model; the call returns when the dialog closes.
  void RunModal(DialogModel& model) override;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowTexts();
  void ShowName();
  void CentreOnParent();

  MainForm& form_;
  ButtonsFolderNameDialog* model_ = nullptr;
  QLabel* label_;
  QLineEdit* name_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* reset_;
};

}  // namespace glintex::gui
