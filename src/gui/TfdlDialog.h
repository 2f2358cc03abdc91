#pragma once
// The Download Languages dialog: the server's languages in a blue list that
// fills the window, and Close (also Escape), bound to the core's Tfdl model.
// Once shown it fetches the index; a double-click downloads the entry and
// closes. Transfers block the window under the busy cursor.
#include <QDialog>

#include "app/Tmainform.h"
#include "gui/ModalWindow.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class TfdlDialog : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  TfdlDialog(Tmainform& form, QWidget* parent);

  // `model` must be a Tfdl; returns when the dialog closes.
  void RunModal(DialogModel& model) override;
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowList();

  Tmainform& form_;
  Tfdl* model_ = nullptr;
  QListWidget* lb_;
  QPushButton* bb1_;
};

}  // namespace glintex::gui
