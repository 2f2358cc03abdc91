#pragma once
// The common frame of the editor's four adjustment windows (Brightness,
// Contrast, RGB Values, Swap Colors): a fixed-size dialog centred on the
// screen, the "Transparent" box `transparentCheck` that switches the translucency,
// "Cancel" (`cancelButton`) and "OK" (`okButton`). Each event goes to the model's handler;
// afterwards the main window is redrawn at once, so the editor's canvas
// behind the translucent dialog shows the picture the handler left.
#include <QDialog>
#include <functional>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace glintex::gui {

class QtUi;

class AdjustDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  // `model` must be of this window's kind; returns when the dialog has closed.
  void RunModal(DialogModel& model) override;
  // The texts of the language in force, and the fixed ones of the window.
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  // `formName` names the window and its texts ("BrightnessDialog", ...).
  AdjustDialogWindow(const char* formName, MainForm& form, QtUi& ui, QWidget* parent);

  // Where a window puts its own controls, above the box and the buttons.
  QVBoxLayout& Body() const { return *body_; }
  // The model while the dialog is shown, else null.
  AdjustDialog* Model() const { return model_; }
  // Runs a handler of the model, then redraws the main window and this one.
  void Forward(const std::function<void()>& handler);
  // Shows the model's state on the window's own controls.
  virtual void ShowModel() = 0;

  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowTranslucency();
  void CentreOnScreen();

  const char* formName_;
  MainForm& form_;
  QtUi& ui_;
  AdjustDialog* model_ = nullptr;
  QVBoxLayout* body_;
  QCheckBox* transparentCheck_;
  QPushButton* cancelButton_;
  QPushButton* okButton_;
};

}  // namespace glintex::gui
