#pragma once
// The Contrast dialog: negative positions pull every channel toward 127,
// positive ones push it away.
#include "editor/SliderDialog.h"

namespace glintex {

class Tfontrast : public SliderDialog {
 public:
  Tfontrast();
  const char* Kind() const override { return "Tfontrast"; }
};

}  // namespace glintex
