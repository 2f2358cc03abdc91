/*
 * Sizes the enlarged working copy from the picture's sides and places it in the canvas panel.
 */
#include "editor/CanvasGeometry.h"

#include <algorithm>

namespace glintex {
namespace {

int ScaledSide(int side, double factor) {
  // The cast truncates: 900 x 100 gives factor 0.5 and height 50. A side of 1 beside 100000 gives
  // 0, which is raised to 1.
  return std::max(1, static_cast<int>(side * factor));  // Trunc
}

}  // namespace

CanvasZoom ZoomFor(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const double ratio = static_cast<double>(width) / height;
  if (ratio > 1) {
    const double factor = kCanvasSide / static_cast<double>(width);
    return {{kCanvasSide, ScaledSide(height, factor)}, factor};
  }
  if (ratio < 1) {
    const double factor = kCanvasSide / static_cast<double>(height);
    return {{ScaledSide(width, factor), kCanvasSide}, factor};
  }
  // A square picture: 300 x 300 gives 450 x 450 at scale 1.5.
  return {{kCanvasSide, kCanvasSide}, kCanvasSide / static_cast<double>(width)};
}

Point CanvasPlacement(Size canvas, Size panel, bool widerThanTall) {
  const int left = (panel.width - canvas.width) / 2;
  // Integer division halves toward zero: panel 451 and canvas 450 give 0.
  const int top = widerThanTall ? (panel.height - canvas.height) / 2 : 1;
  return {left, top};
}

}  // namespace glintex
