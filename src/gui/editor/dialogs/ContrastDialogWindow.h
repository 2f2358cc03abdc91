#pragma once
// The "Contrast" window: one bar that pulls every channel toward the middle
// grey or pushes it away, shown live on the editor's canvas. Shows the
// core's ContrastDialog model.
#include "gui/editor/dialogs/SliderDialogWindow.h"

namespace glintex::gui {

class ContrastDialogWindow : public SliderDialogWindow {
  Q_OBJECT

 public:
  ContrastDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
      : SliderDialogWindow("ContrastDialog", form, ui, parent) {}
};

}  // namespace glintex::gui
