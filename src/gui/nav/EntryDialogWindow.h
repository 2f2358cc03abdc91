#pragma once
// The entry dialog of the navigation list: shows the core's EntryDialog model
// modally and forwards every edit, the link-type change, the URL box's focus,
// OK, Cancel, Escape and closing by the frame to the model's handlers.
#include <QDialog>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace glintex::gui {

class EnterLineEdit;

class EntryDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  EntryDialogWindow(MainForm& form, QWidget* parent);

  // `model` must be the EntryDialog model; the call returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void ShowUrl();
  void FocusBox(EntryDialog::Box box);
  void TrackFocus(QWidget* now);
  void CentreOnParent();

  MainForm& form_;
  EntryDialog* model_ = nullptr;
  bool loading_ = false;
  QLineEdit* captionBox_;
  QComboBox* linkTypeBox_;
  EnterLineEdit* urlBox_;
  QComboBox* targetBox_;
  QLineEdit* altTextBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

}  // namespace glintex::gui
