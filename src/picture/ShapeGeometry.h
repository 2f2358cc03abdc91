#pragma once
// The filled area of a rectangle, ellipse or rounded rectangle as one run of
// pixels per row, the form every shape of the canvas is drawn from.
//
// An ellipse in the box [left, right) x [top, bottom) follows the ideal
// ellipse through the centres of the box's outermost pixels: a row holds the
// pixels nearest to the curve at that row's centre, a column those nearest to
// it at the column's centre, and the area is everything up to the outermost
// of them. So every row and column of the box is used, each row is one run,
// and the area is mirror-symmetric left/right and top/bottom. A rounded
// rectangle is a rectangle whose four corners are the quarters of such an
// ellipse of the corner size (clamped to the box; zero gives square corners).
//
// Rows are computed on demand in O(1) with exact integer arithmetic; sides up
// to 2^30 are exact.
#include <cstdint>

namespace glintex {

enum class ShapeKind { Rectangle, Ellipse, RoundRect };

// Pixels first <= x < last.
struct PixelRun {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool Empty() const { return first >= last; }
};

struct ShapeGeometry {
  ShapeKind kind = ShapeKind::Rectangle;
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  std::int64_t cornerWidth = 0;  // rounded rectangles only
  std::int64_t cornerHeight = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  // The run of row y, top <= y < bottom, of a shape that is not empty; never empty.
  PixelRun RowRun(std::int64_t y) const;
};

// Half the width, in half pixels, of row `y` of the ellipse whose box is
// (a + 1) x (b + 1) pixels; `y` is the row's offset from the box centre in
// half pixels (|y| <= b). The result has the parity of a and lies in [a % 2, a].
std::int64_t EllipseHalfWidth(std::int64_t a, std::int64_t b, std::int64_t y);

}  // namespace glintex
