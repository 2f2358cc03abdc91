#pragma once
// The "Effects" tool window: stays on top, shown modally by the editor's
// effects button. From top to bottom: the "Transparent" box `cbtr`, the
// sorted effects list `efectbox`, the strength bar `tb1` (0..10), the
// editor's undo (`SpeedButton24`) and redo (`SpeedButton23`), "Close" (`BB1`)
// and "Apply" (`BB2`). Every event goes to the core's Tfcontrol model, then
// the main window is redrawn at once so the canvas shows the result. The
// window keeps the place it was put at (the screen's top right, each time
// the editor is entered) between showings.
#include <QDialog>
#include <functional>

#include "app/Tmainform.h"
#include "gui/ModalWindow.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace glintex::gui {

class QtUi;

class TfcontrolWindow : public QDialog, public ModalWindow {
  Q_OBJECT

 public:
  TfcontrolWindow(Tmainform& form, QtUi& ui, QWidget* parent);

  // `model` must be the Tfcontrol model; returns when the window has closed.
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

  Tmainform& form_;
  QtUi& ui_;
  // The main window's Effects model, the one every showing shows.
  Tfcontrol* model_;
  QCheckBox* cbtr_;
  QListWidget* efectbox_;
  QSlider* tb1_;
  QToolButton* undo_;
  QToolButton* redo_;
  QPushButton* close_;
  QPushButton* apply_;
};

}  // namespace glintex::gui
