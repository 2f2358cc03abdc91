#pragma once
// Changing one colour through the program's colour dialog: the dialog opens
// on the colour being changed, never on whatever was chosen last elsewhere.
#include "picture/Color.h"
#include "project/ColorDialog.h"
#include "ui/Ui.h"

namespace glintex {

// Opens the colour dialog on `color`; OK stores the choice in `color` (as a
// 24-bit colour) and returns true. Cancel leaves `color`, and the colour the
// dialog remembers as chosen last, as they were.
inline bool ChooseColorFor(Ui& ui, ColorDialogState& dialog, Color& color) {
  const Color chosenLast = dialog.Color;
  dialog.Color = color & 0xFFFFFF;
  if (!ui.ChooseColor(dialog)) {
    dialog.Color = chosenLast;
    return false;
  }
  color = dialog.Color & 0xFFFFFF;
  return true;
}

}  // namespace glintex
