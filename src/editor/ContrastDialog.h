#pragma once
// The Contrast dialog: negative positions pull every channel toward 127,
// positive ones push it away.
#include "editor/SliderDialog.h"

namespace glintex {

class ContrastDialog : public SliderDialog {
 public:
  ContrastDialog();
  const char* Kind() const override { return "ContrastDialog"; }
};

}  // namespace glintex
