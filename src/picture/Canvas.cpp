// Lines, shapes and picture copies of the canvas. Text lives in CanvasText.cpp,
// the surface fill in FloodFill.cpp; the raster rules are described in
// LineRaster.h, ShapePainter.h and NearestBlit.h.
#include "picture/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "picture/LineRaster.h"
#include "picture/NearestBlit.h"
#include "picture/PixelWriter.h"
#include "picture/ShapePainter.h"

namespace glintex {
namespace {

// Copies the bounds unchanged, so right and bottom stay exclusive.
PixelBox BoxOf(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

PixelBox WholeOf(const Bitmap& b) { return {0, 0, b.Width(), b.Height()}; }

}  // namespace

void Canvas::LineTo(int x, int y) {
  PixelWriter writer(*target_, pen.mode, pen.color);
  // The dash style applies only to thin lines; wide lines are always solid.
  if (pen.width <= 1) {
    DrawThinLine(writer, penPos_, {x, y}, pen.style == PenStyle::Dash);
  } else {
    DrawWideLine(writer, penPos_, {x, y}, pen.width);
  }
  // The position moves after drawing, so the next LineTo continues from this end point.
  penPos_ = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  PaintShape(*target_, pen, brush, ShapeKind::Rectangle, {x1, y1}, {x2, y2});
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  PaintShape(*target_, pen, brush, ShapeKind::Ellipse, {x1, y1}, {x2, y2});
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  PaintShape(*target_, pen, brush, ShapeKind::RoundRect, {x1, y1}, {x2, y2},
             {cornerWidth, cornerHeight});
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
  // The sum is 64-bit so that a far-off x or y plus the source size cannot overflow int.
  const PixelBox dest{x, y, std::int64_t{x} + source.Width(), std::int64_t{y} + source.Height()};
  BlitNearest(*target_, dest, source, WholeOf(source), source.Transparent());
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& source) {
  BlitNearest(*target_, BoxOf(dest), source, WholeOf(source), source.Transparent());
}

void Canvas::FillRect(const Rect& r) {
  PixelWriter writer(*target_, PenMode::Copy, brush.color);
  // Only the rows are clamped here; left and right go to Span as given.
  const int top = std::max(r.top, 0);
  const int bottom = std::min(r.bottom, target_->Height());
  for (int y = top; y < bottom; ++y) writer.Span(y, r.left, r.right);
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& from) {
  // Transparency is always off here, so unlike Draw and StretchDraw every source pixel is copied.
  BlitNearest(*target_, BoxOf(dest), source, BoxOf(from), false);
}

}  // namespace glintex
