#pragma once
// The Buttons Folder dialog, not modal: the list `folderList` of known buttons
// folders (several may be selected) with Add, OK, Remove and Cancel, bound to
// the core's ButtonsFolderDialog model. A double-click on an entry is OK; OK is disabled
// while the list is empty. Activation, closing by Escape or by the frame go
// to the model's handlers too. Refresh() redraws from the model and shows or
// hides the window as the model says.
#include <QDialog>
#include <functional>

#include "app/MainForm.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class ButtonsFolderDialogWindow : public QDialog {
  Q_OBJECT

 public:
  ButtonsFolderDialogWindow(MainForm& form, QWidget* parent);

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
  void Run(const std::function<void(ButtonsFolderDialog&, const ButtonsFolderDialogContext&)>& handler);
  void ShowList();

  MainForm& form_;
  QListWidget* folderList_;
  QPushButton* addButton_;
  QPushButton* okButton_;
  QPushButton* removeButton_;
  QPushButton* cancelButton_;
};

}  // namespace glintex::gui
