#pragma once
// The place-picture tool's movable, resizable frame `pictureFrame`: whether it is
// on screen, where it sits in the canvas panel and the picture it shows
// (stretched over its whole area). The window moves and resizes it freely
// and writes the new bounds here; the stamp reads them.
#include "picture/Bitmap.h"
#include "picture/Canvas.h"

namespace glintex {

struct PlacePictureFrame {
  static constexpr Size kStartSize{153, 129};
  static constexpr int kBorder = 5;  // black border drawn inside the bounds

  bool visible = false;
  // In canvas-panel coordinates; the frame's client area is the whole rect.
  Rect bounds{0, 0, kStartSize.width, kStartSize.height};
  Bitmap picture;
};

}  // namespace glintex
