#pragma once
// The Brightness dialog. Besides the slider's work it pushes the picture onto
// the undo history as it closes, after OK and after Cancel alike, before the
// main window restores anything.
#include "editor/SliderDialog.h"

namespace glintex {

class BrightnessDialog : public SliderDialog {
 public:
  BrightnessDialog();
  const char* Kind() const override { return "BrightnessDialog"; }

 protected:
  void OnCloseQuery() override;
};

}  // namespace glintex
