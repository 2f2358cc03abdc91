/*
 * On showing, all three bars go to 0 and the change handler runs once. Each bar change rewrites
 * the three texts and applies the offsets.
 */
#include "editor/RgbValuesDialog.h"

#include "effects/RgbOffset.h"

namespace glintex {

void RgbValuesDialog::OnShow() {
  redBar_.SetPosition(0);
  greenBar_.SetPosition(0);
  blueBar_.SetPosition(0);
  OnBarChange();
}

void RgbValuesDialog::OnBarChange() {
  redText = effects::RgbOffsetText(redBar_.Position());
  greenText = effects::RgbOffsetText(greenBar_.Position());
  blueText = effects::RgbOffsetText(blueBar_.Position());
  // The texts update even when closed; only an open dialog changes the editor's canvas.
  if (!IsOpen()) return;
  effects::OffsetRgb(source, {redBar_.Position(), greenBar_.Position(), blueBar_.Position()}, DestImage);
  PictureEditor& editor = context().editor;
  editor.WorkingBitmap = DestImage;
  editor.RefreshCanvas();
}

}  // namespace glintex
