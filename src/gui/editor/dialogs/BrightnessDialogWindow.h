#pragma once
// The "Brightness" window: one bar that brightens or darkens every channel
// of the picture, shown live on the editor's canvas. Shows the core's
// BrightnessDialog model.
#include "gui/editor/dialogs/SliderDialogWindow.h"

namespace glintex::gui {

class BrightnessDialogWindow : public SliderDialogWindow {
  Q_OBJECT

 public:
  BrightnessDialogWindow(MainForm& form, QtUi& ui, QWidget* parent)
      : SliderDialogWindow("BrightnessDialog", form, ui, parent) {}
};

}  // namespace glintex::gui
