#pragma once
// The entry dialog of the navigation list: shows the core's Tfslide model
// modally and forwards every edit, the link-type change, the URL box's focus,
// OK, Cancel, Escape and closing by the frame to the model's handlers.
#include <QDialog>

#include "app/Tmainform.h"
#include "gui/ModalWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace glintex::gui {

class EnterLineEdit;

class TfslideDialog : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  TfslideDialog(Tmainform& form, QWidget* parent);

  // `model` must be the Tfslide model; the call returns when the dialog closes.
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
  void FocusBox(Tfslide::Box box);
  void TrackFocus(QWidget* now);
  void CentreOnParent();

  Tmainform& form_;
  Tfslide* model_ = nullptr;
  bool loading_ = false;
  QLineEdit* ename_;
  QComboBox* elink_;
  EnterLineEdit* eurl_;
  QComboBox* cblink_;
  QLineEdit* ealt_;
  QPushButton* bb2_;
  QPushButton* bb1_;
};

}  // namespace glintex::gui
