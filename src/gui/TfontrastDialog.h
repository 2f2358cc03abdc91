#pragma once
// The "Contrast" window: one bar that pulls every channel toward the middle
// grey or pushes it away, shown live on the editor's canvas. Shows the
// core's Tfontrast model.
#include "gui/SliderDialogWindow.h"

namespace glintex::gui {

class TfontrastDialog : public SliderDialogWindow {
  Q_OBJECT

 public:
  TfontrastDialog(Tmainform& form, QtUi& ui, QWidget* parent)
      : SliderDialogWindow("Tfontrast", form, ui, parent) {}
};

}  // namespace glintex::gui
