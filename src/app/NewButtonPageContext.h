#pragma once
// What the new-button page's handlers reach outside the page: the user and
// the colour dialog shared by every colour choice of the program (it starts
// with the colour last chosen in it). Both outlive the call.
#include "project/ColorDialog.h"
#include "ui/Ui.h"

namespace glintex {

struct NewButtonPageContext {
  Ui& ui;
  ColorDialogState& colorDialog;
};

}  // namespace glintex
