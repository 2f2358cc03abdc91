#pragma once
// Where the enlarged working copy of a picture goes: its size, the zoom
// factor and its place in the canvas panel.
#include "picture/Canvas.h"

namespace glintex {

// The longer side of the working copy, in canvas pixels.
inline constexpr int kCanvasSide = 450;

struct CanvasZoom {
  Size size;               // of WorkingBitmap
  double ZoomScale = 1.0;  // WorkingBitmap / EditedPicture
};

// For a W x H picture: the longer side becomes 450 and the other
// Trunc(side x 450 / longer side), ZoomScale 450 / longer side (W on a tie).
// A side that would truncate to 0 (a picture over 450 times longer than high)
// is kept at 1 pixel. An empty picture gives an empty canvas at scale 1.
CanvasZoom ZoomFor(int width, int height);

// Top-left corner of the canvas image in the panel: centred across; centred
// down for a canvas wider than tall, else at top 1 (the panel cuts off what
// does not fit). Differences are halved toward zero, so a canvas larger than
// the panel gets a negative offset.
Point CanvasPlacement(Size canvas, Size panel, bool widerThanTall);

}  // namespace glintex
