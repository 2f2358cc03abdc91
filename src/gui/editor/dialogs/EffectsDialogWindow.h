#pragma once
// The "Effects" tool window: stays on top, shown modally by the editor's
// effects button. From top to bottom: the "Transparent" box `transparentCheck`, the
// sorted effects list `effectList`, the caption `strengthLabel` ("Strength") with
// the value `strengthValueLabel` and below them the strength bar `strengthBar` (0..10), the
// editor's undo (`undoButton`) and redo (`redoButton`), "Close" (`closeButton`)
// and "Apply" (`applyButton`). Every event goes to the core's EffectsDialog model, then
// the main window is redrawn at once so the canvas shows the result. The
// window keeps the place it was put at (the screen's top right, each time
// the editor is entered) between showings.
#include <QDialog>
#include <functional>

#include "app/MainForm.h"
#include "gui/port/ModalWindow.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace glintex::gui {

class QtUi;

class EffectsDialogWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  EffectsDialogWindow(MainForm& form, QtUi& ui, QWidget* parent);

  // `model` must be the EffectsDialog model; returns when the window has closed.
  void RunModal(DialogModel& model) override;
  void ApplyLanguage();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs a handler of the model, then redraws the main window and this one.
  void Forward(const std::function<void()>& handler);
  void ShowModel();
  void ShowTranslucency();

  MainForm& form_;
  QtUi& ui_;
  // The main window's Effects model, the one every showing shows.
  EffectsDialog* model_;
  QCheckBox* transparentCheck_;
  QListWidget* effectList_;
  QSlider* strengthBar_;
  QLabel* strengthValue_;
  QToolButton* undo_;
  QToolButton* redo_;
  QPushButton* close_;
  QPushButton* apply_;
};

}  // namespace glintex::gui
