#include "picture/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace glintex {
namespace {

using I64 = std::int64_t;
__extension__ typedef __int128 I128;  // products of four 31-bit values

// Largest x <= hi with the parity of hi and x >= hi % 2 for which fits(x)
// holds, starting from an estimate; fits must hold for all smaller x if it
// holds for x. Returns -1 when even the smallest candidate does not fit.
template <class Fits>
I64 LargestFitting(I64 hi, double estimate, Fits fits) {
  const I64 lo = hi % 2;
  I64 x = static_cast<I64>(std::clamp(estimate, 0.0, static_cast<double>(hi)));
  if ((x - lo) % 2 != 0) --x;
  x = std::clamp(x, lo, hi);
  while (x > lo && !fits(x)) x -= 2;
  while (x + 2 <= hi && fits(x + 2)) x += 2;
  return fits(x) ? x : -1;
}

}  // namespace

I64 EllipseHalfWidth(I64 a, I64 b, I64 y) {
  y = y < 0 ? -y : y;
  // Columns reach every row within half a pixel of the middle.
  if (a == 0 || b == 0 || y <= 1) return a;
  const I128 bb = I128{b} * b;
  const I128 aa = I128{a} * a;
  const double ratio = static_cast<double>(a) / static_cast<double>(b);

  // Row rule: the pixel nearest to the curve at this row, x - 1 <= curve(y).
  const I128 rowRoom = aa * (bb - I128{y} * y);
  const I64 byRow = LargestFitting(
      a, 1.0 + ratio * std::sqrt(static_cast<double>(b - y) * static_cast<double>(b + y)),
      [&](I64 x) { return x <= 1 || I128{x - 1} * (x - 1) * bb <= rowRoom; });

  // Column rule: column x reaches this row when y - 1 <= curve(x).
  const I128 colRoom = aa * (bb - I128{y - 1} * (y - 1));
  const I64 byColumn = LargestFitting(
      a, ratio * std::sqrt(static_cast<double>(b - y + 1) * static_cast<double>(b + y - 1)),
      [&](I64 x) { return I128{x} * x * bb <= colRoom; });

  return std::max(byRow, byColumn);
}

PixelRun ShapeGeometry::RowRun(I64 y) const {
  const I64 width = right - left;
  const I64 height = bottom - top;
  if (kind == ShapeKind::Ellipse) {
    const I64 k = EllipseHalfWidth(width - 1, height - 1, 2 * y + 1 - (top + bottom));
    return {(left + right - 1 - k) / 2, (left + right - 1 + k) / 2 + 1};
  }
  if (kind == ShapeKind::RoundRect) {
    const I64 cw = std::min(cornerWidth, width);
    const I64 ch = std::min(cornerHeight, height);
    if (cw > 0 && ch > 0) {
      // Rows of the upper and lower corners map onto the rows of the corner
      // ellipse; the rows between them are the full width.
      const I64 cornerRows = ch / 2;
      I64 e = -1;
      if (y - top < cornerRows) {
        e = y - top;
      } else if (bottom - 1 - y < cornerRows) {
        e = ch - 1 - (bottom - 1 - y);
      }
      if (e >= 0) {
        const I64 k = EllipseHalfWidth(cw - 1, ch - 1, 2 * e + 1 - ch);
        const I64 inset = (cw - 1 - k) / 2;
        return {left + inset, right - inset};
      }
    }
  }
  return {left, right};
}

}  // namespace glintex
