#pragma once
// The Brightness dialog. Besides the slider's work it pushes the picture onto
// the undo history as it closes, after OK and after Cancel alike, before the
// main window restores anything.
#include "editor/SliderDialog.h"

namespace glintex {

class Tfbrightnes : public SliderDialog {
 public:
  Tfbrightnes();
  const char* Kind() const override { return "Tfbrightnes"; }

 protected:
  void FormCloseQuery() override;
};

}  // namespace glintex
