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
#include "gui/port/HandlerCall.h"

class QListWidget;
class QPushButton;

namespace glintex::gui {

class ButtonsFolderDialogWindow : public QDialog {
  Q_OBJECT

 public:
  ButtonsFolderDialogWindow(MainForm& form, HandlerRunner run, QWidget* parent);

  void Refresh();
  void ApplyLanguage();


 public slots:
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Hands a handler of the dialog model, with its context, to the window's runner.
  void Forward(const std::function<void(ButtonsFolderDialog&, const ButtonsFolderDialogContext&)>& handler);
  void ShowList();

  MainForm& form_;
  HandlerRunner run_;
  QListWidget* folderList_;
  QPushButton* addButton_;
  QPushButton* okButton_;
  QPushButton* removeButton_;
  QPushButton* cancelButton_;
};

}  // namespace glintex::gui
