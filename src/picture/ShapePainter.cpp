#include "picture/ShapePainter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "picture/LineRaster.h"
#include "picture/PixelWriter.h"

namespace glintex {
namespace {

using I64 = std::int64_t;

constexpr I64 kCoordLimit = I64{1} << 28;

I64 Clamp(int v) { return std::clamp<I64>(v, -kCoordLimit, kCoordLimit); }

// One row of a shape: the filled run and, inside it, the part left to the brush.
struct ShapeRow {
  PixelRun whole;
  PixelRun inside;  // empty when the whole row belongs to the outline
  PixelRun LeftOutline() const { return inside.Empty() ? whole : PixelRun{whole.first, inside.first}; }
  PixelRun RightOutline() const { return inside.Empty() ? PixelRun{} : PixelRun{inside.last, whole.last}; }
};

class OutlinedShape {
 public:
  OutlinedShape(const ShapeGeometry& outer, const ShapeGeometry* inner)
      : outer_(outer), inner_(inner) {}

  ShapeRow Row(I64 y) const {
    ShapeRow row{outer_.RowRun(y), {}};
    if (inner_ == nullptr) {
      // Thin outline: pixels with a 4-neighbour outside the shape.
      if (y - 1 >= outer_.top && y + 1 < outer_.bottom) {
        const PixelRun above = outer_.RowRun(y - 1);
        const PixelRun below = outer_.RowRun(y + 1);
        row.inside = {std::max({row.whole.first + 1, above.first, below.first}),
                      std::min({row.whole.last - 1, above.last, below.last})};
      }
    } else if (!inner_->Empty() && y >= inner_->top && y < inner_->bottom) {
      const PixelRun in = inner_->RowRun(y);
      row.inside = {std::max(in.first, row.whole.first), std::min(in.last, row.whole.last)};
    }
    if (row.inside.Empty()) row.inside = {};
    return row;
  }

 private:
  const ShapeGeometry& outer_;
  const ShapeGeometry* inner_;
};

// Writes the "on" pixels of a dashed run walked in the given direction;
// `counter` is the position in the pattern and advances by the run's length.
void DashedRun(PixelWriter& pen, I64 y, PixelRun run, bool ascending, I64& counter) {
  const I64 length = run.last - run.first;
  if (length <= 0) return;
  if (y >= 0 && y < pen.Height()) {
    const I64 lo = std::max<I64>(run.first, 0);
    const I64 hi = std::min<I64>(run.last, pen.Width());
    for (I64 x = lo; x < hi; ++x) {
      const I64 k = ascending ? x - run.first : run.last - 1 - x;
      if ((counter + k) % (kDashOn + kDashOff) < kDashOn) pen.Pixel(x, y);
    }
  }
  counter += length;
}

}  // namespace

void PaintShape(Bitmap& target, const Pen& pen, const Brush& brush, ShapeKind kind,
                Point corner1, Point corner2, Size cornerEllipse) {
  const I64 width = std::clamp(pen.width, 1, kMaxPenWidth);
  const bool thin = width == 1;
  I64 cornerW = std::min<I64>(std::abs(I64{cornerEllipse.width}), kCoordLimit);
  I64 cornerH = std::min<I64>(std::abs(I64{cornerEllipse.height}), kCoordLimit);
  if (kind == ShapeKind::RoundRect && (cornerW == 0 || cornerH == 0)) kind = ShapeKind::Rectangle;

  ShapeGeometry outer{kind,
                      std::min(Clamp(corner1.x), Clamp(corner2.x)),
                      std::min(Clamp(corner1.y), Clamp(corner2.y)),
                      std::max(Clamp(corner1.x), Clamp(corner2.x)),
                      std::max(Clamp(corner1.y), Clamp(corner2.y)),
                      cornerW,
                      cornerH};
  // A box of no size draws nothing at any pen width, so the first erase of a
  // rubber band that starts at a point leaves no trace.
  if (outer.Empty()) return;
  const I64 grow = thin || pen.insideFrame ? 0 : width / 2;
  outer.left -= grow;
  outer.top -= grow;
  outer.right += grow;
  outer.bottom += grow;
  outer.cornerWidth += 2 * grow;
  outer.cornerHeight += 2 * grow;

  ShapeGeometry inner = outer;
  inner.left += width;
  inner.top += width;
  inner.right -= width;
  inner.bottom -= width;
  inner.cornerWidth -= 2 * width;
  inner.cornerHeight -= 2 * width;
  if (kind == ShapeKind::RoundRect && (inner.cornerWidth <= 0 || inner.cornerHeight <= 0)) {
    inner.kind = ShapeKind::Rectangle;
  }
  const OutlinedShape shape(outer, thin ? nullptr : &inner);

  PixelWriter penWriter(target, pen.mode, pen.color);
  PixelWriter brushWriter(target, pen.mode, brush.color);
  const bool fill = brush.style == BrushStyle::Solid;
  const I64 rowLo = std::max<I64>(outer.top, 0);
  const I64 rowHi = std::min<I64>(outer.bottom, target.Height());

  if (!thin || pen.style == PenStyle::Solid) {
    for (I64 y = rowLo; y < rowHi; ++y) {
      const ShapeRow row = shape.Row(y);
      if (fill) brushWriter.Span(y, row.inside.first, row.inside.last);
      const PixelRun l = row.LeftOutline();
      const PixelRun r = row.RightOutline();
      penWriter.Span(y, l.first, l.last);
      penWriter.Span(y, r.first, r.last);
    }
    return;
  }

  // Dashed: down the right side (whole rows at the top and bottom included),
  // then up the left side, each run walked in the direction of travel.
  const I64 middle = outer.top + outer.bottom;  // twice the centre line
  I64 counter = 0;
  for (I64 y = rowLo; y < rowHi; ++y) {
    const ShapeRow row = shape.Row(y);
    if (fill) brushWriter.Span(y, row.inside.first, row.inside.last);
    const bool upperHalf = 2 * y + 1 <= middle;
    DashedRun(penWriter, y, row.inside.Empty() ? row.whole : row.RightOutline(), upperHalf, counter);
  }
  for (I64 y = rowHi - 1; y >= rowLo; --y) {
    const ShapeRow row = shape.Row(y);
    if (row.inside.Empty()) continue;
    const bool upperHalf = 2 * y + 1 <= middle;
    DashedRun(penWriter, y, row.LeftOutline(), upperHalf, counter);
  }
}

}  // namespace glintex
