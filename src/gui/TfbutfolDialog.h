#pragma once
// The Buttons Folder dialog, not modal: the list `flist` of known buttons
// folders (several may be selected) with Add, OK, Remove and Cancel, bound to
// the core's Tfbutfol model. A double-click on an entry is OK; OK is disabled
// while the list is empty. Activation, closing by Escape or by the frame go
// to the model's handlers too. Refresh() redraws from the model and shows or
// hides the window as the model says.
#include <QDialog>
#include <functional>

#include "app/Tmainform.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class TfbutfolDialog : public QDialog {
  Q_OBJECT

 public:
  TfbutfolDialog(Tmainform& form, QWidget* parent);

  void Refresh();
  void ApplyLanguage();

 signals:
  // A handler ran: the core's state may have changed beyond this window.
  void changed();

 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Runs a handler of the dialog with its context, then tells the window.
  void Run(const std::function<void(Tfbutfol&, const TfbutfolContext&)>& handler);
  void ShowList();

  Tmainform& form_;
  QListWidget* flist_;
  QPushButton* bb3_;
  QPushButton* bb2_;
  QPushButton* bb4_;
  QPushButton* bb1_;
};

}  // namespace glintex::gui
