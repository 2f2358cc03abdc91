#include "picture/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace glintex {
namespace {

using I64 = std::int64_t;
__extension__ typedef __int128 I128;  // exact products of two 33-bit values

// Step i of the walk lies at major = major0 + majorStep * i and
// minor = minor0 + minorStep * q(i), q(i) = floor((2 i d + n - 1) / 2n).
struct LineWalk {
  bool xMajor = true;
  I64 major0 = 0;
  I64 minor0 = 0;
  int majorStep = 1;
  int minorStep = 1;
  I64 n = 0;  // steps along the major axis
  I64 d = 0;  // total change along the minor axis

  LineWalk(Point from, Point to) {
    const I64 dx = I64{to.x} - from.x;
    const I64 dy = I64{to.y} - from.y;
    const I64 adx = dx < 0 ? -dx : dx;
    const I64 ady = dy < 0 ? -dy : dy;
    xMajor = adx >= ady;
    major0 = xMajor ? from.x : from.y;
    minor0 = xMajor ? from.y : from.x;
    majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    n = xMajor ? adx : ady;
    d = xMajor ? ady : adx;
  }

  // The steps whose major coordinate lies in [lo, hi), as [first, last).
  void StepsWithMajorIn(I64 lo, I64 hi, I64& first, I64& last) const {
    if (majorStep > 0) {
      first = lo - major0;
      last = hi - major0;
    } else {
      first = major0 - hi + 1;
      last = major0 - lo + 1;
    }
  }

  // Calls visit(i, x, y) for the steps first <= i < last (first >= 0).
  template <class Visit>
  void Walk(I64 first, I64 last, Visit&& visit) const {
    if (first >= last) return;
    const I64 twoN = 2 * n;
    const I128 start = I128{2} * first * d + n - 1;
    I64 q = static_cast<I64>(start / twoN);
    I64 r = static_cast<I64>(start % twoN);
    for (I64 i = first; i < last; ++i) {
      const I64 major = major0 + majorStep * i;
      const I64 minor = minor0 + minorStep * q;
      if (xMajor) {
        visit(i, major, minor);
      } else {
        visit(i, minor, major);
      }
      r += 2 * d;
      if (r >= twoN) {
        r -= twoN;
        ++q;
      }
    }
  }
};

// Pixel columns of one row of the round pen tip, relative to its centre pixel.
struct TipRow {
  I64 left;
  I64 right;  // inclusive
};

// Rows -(w / 2) .. (w - 1) / 2 of a tip of width w (see the header).
std::vector<TipRow> RoundTip(int width) {
  const I64 w = width;
  const I64 odd = w % 2 == 0 ? 1 : 0;  // offset of pixel centres, in half pixels
  std::vector<TipRow> rows;
  for (I64 dy = -(w / 2); dy <= (w - 1) / 2; ++dy) {
    const I64 ty = 2 * dy + odd;
    const I64 room = w * w - ty * ty;  // > 0 for every row of the tip
    // Largest t = 2 dx + offset with t * t < room.
    I64 t = static_cast<I64>(std::sqrt(static_cast<double>(room)));
    while (t * t >= room) --t;
    while ((t + 1) * (t + 1) < room) ++t;
    if ((t - odd) % 2 != 0) --t;
    const I64 dxMax = (t - odd) / 2;
    rows.push_back({-dxMax - odd, dxMax});
  }
  return rows;
}

}  // namespace

void DrawThinLine(PixelWriter& out, Point from, Point to, bool dashed) {
  const LineWalk walk(from, to);
  if (walk.n == 0) return;
  I64 first = 0;
  I64 last = 0;
  walk.StepsWithMajorIn(0, walk.xMajor ? out.Width() : out.Height(), first, last);
  first = std::max<I64>(first, 0);
  last = std::min(last, walk.n);  // the end point itself is not drawn
  walk.Walk(first, last, [&](I64 i, I64 x, I64 y) {
    if (!dashed || i % (kDashOn + kDashOff) < kDashOn) out.Pixel(x, y);
  });
}

void DrawWideLine(PixelWriter& out, Point from, Point to, int width) {
  const LineWalk walk(from, to);
  if (walk.n == 0) return;
  width = std::clamp(width, 1, kMaxPenWidth);
  const std::vector<TipRow> tip = RoundTip(width);
  const I64 tipTop = -(width / 2);
  const I64 tipBottom = (width - 1) / 2;

  // Rows of the picture the line can reach.
  const I64 rowLo = std::max<I64>(0, std::min<I64>(from.y, to.y) + tipTop);
  const I64 rowHi = std::min<I64>(out.Height(), std::max<I64>(from.y, to.y) + tipBottom + 1);
  if (rowLo >= rowHi) return;
  constexpr I64 kNone = std::numeric_limits<I64>::max();
  std::vector<I64> left(static_cast<std::size_t>(rowHi - rowLo), kNone);
  std::vector<I64> right(left.size(), std::numeric_limits<I64>::min());

  // Only centres within a tip's reach of the picture matter.
  const I64 reach = width;
  I64 first = 0;
  I64 last = 0;
  const I64 majorLimit = walk.xMajor ? out.Width() : out.Height();
  walk.StepsWithMajorIn(-reach, majorLimit + reach, first, last);
  first = std::max<I64>(first, 0);
  last = std::min(last, walk.n + 1);  // both ends included
  walk.Walk(first, last, [&](I64, I64 x, I64 y) {
    if (x < -reach || x >= out.Width() + reach) return;
    const I64 dyLo = std::max(tipTop, rowLo - y);
    const I64 dyHi = std::min(tipBottom, rowHi - 1 - y);
    for (I64 dy = dyLo; dy <= dyHi; ++dy) {
      const TipRow& t = tip[static_cast<std::size_t>(dy - tipTop)];
      const auto row = static_cast<std::size_t>(y + dy - rowLo);
      left[row] = std::min(left[row], x + t.left);
      right[row] = std::max(right[row], x + t.right + 1);
    }
  });
  // Consecutive tips overlap, so each row's union is one run.
  for (std::size_t row = 0; row < left.size(); ++row) {
    if (left[row] != kNone) out.Span(rowLo + static_cast<I64>(row), left[row], right[row]);
  }
}

}  // namespace glintex
