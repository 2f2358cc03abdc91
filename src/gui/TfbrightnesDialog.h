#pragma once
// The "Brightness" window: one bar that brightens or darkens every channel
// of the picture, shown live on the editor's canvas. Shows the core's
// Tfbrightnes model.
#include "gui/SliderDialogWindow.h"

namespace glintex::gui {

class TfbrightnesDialog : public SliderDialogWindow {
  Q_OBJECT

 public:
  TfbrightnesDialog(Tmainform& form, QtUi& ui, QWidget* parent)
      : SliderDialogWindow("Tfbrightnes", form, ui, parent) {}
};

}  // namespace glintex::gui
