#include "editor/SliderDialog.h"

namespace glintex {

void SliderDialog::FormShow() {
  base = context().editor.WorkingBitmap;
  result = base;
  // A bar left elsewhere by the last showing moves back, which runs sbsChange.
  SetSbs(0);
}

void SliderDialog::sbsChange() {
  if (!IsOpen()) return;
  PictureEditor& editor = context().editor;
  result = base;
  adjust_(result, sbs());
  editor.WorkingBitmap = result;
  editor.RefreshCanvas();
  context().project.ButtonChanged = true;
}

}  // namespace glintex
