#include "editor/SliderDialog.h"

namespace glintex {

void SliderDialog::OnShow() {
  base = context().editor.WorkingBitmap;
  result = base;
  // A bar left elsewhere by the last showing moves back, which runs OnSliderChange.
  SetSliderPosition(0);
}

void SliderDialog::OnSliderChange() {
  if (!IsOpen()) return;
  PictureEditor& editor = context().editor;
  result = base;
  adjust_(result, SliderPosition());
  editor.WorkingBitmap = result;
  editor.RefreshCanvas();
  context().project.ButtonChanged = true;
}

}  // namespace glintex
