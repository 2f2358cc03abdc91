/*
 * Three bars offset red, green and blue. Each change rewrites the three read-outs and, while the
 * dialog is open, rebuilds DestImage from source and shows it.
 */
#include "editor/Tfrgb.h"

#include "effects/RgbOffset.h"

namespace glintex {

void Tfrgb::FormShow() {
  rtb_.SetPosition(0);
  gtb_.SetPosition(0);
  btb_.SetPosition(0);
  // Setting the bars runs no handler here, so rtbChange is called to refresh the read-outs and the
  // picture.
  rtbChange();
}

void Tfrgb::rtbChange() {
  red = effects::RgbOffsetText(rtb_.Position());
  ged = effects::RgbOffsetText(gtb_.Position());
  bed = effects::RgbOffsetText(btb_.Position());
  if (!IsOpen()) return;
  effects::OffsetRgb(source, {rtb_.Position(), gtb_.Position(), btb_.Position()}, DestImage);
  PictureEditor& editor = context().editor;
  editor.WorkingBitmap = DestImage;
  editor.RefreshCanvas();
}

}  // namespace glintex
