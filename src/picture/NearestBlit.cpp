/*
 * Copies a rectangle of one Bitmap into a rectangle of another by nearest-pixel sampling.
 * BlitNearest clips the destination to the target and uses Sample to precompute the source byte
 * offset of each visible column. It then samples one source row for each visible row and copies
 * pixels. Columns or rows whose sample falls outside the source are skipped, and so are pixels of
 * the source's transparent colour when asked.
 */
#include "picture/NearestBlit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace glintex {
namespace {

using I64 = std::int64_t;
__extension__ typedef __int128 I128;  // (2i + 1) * S may pass 2^63

// Source index for destination offset i, or -1 when outside [0, limit).
I64 Sample(I64 i, I64 destSize, I64 fromStart, I64 fromSize, I64 limit) {
  // Example: D = 4, S = 2 and i = 3 give floor(7 * 2 / 8) = 1, while i = 1 gives floor(3 * 2 / 8)
  // = 0. A negative fromStart can give s < 0, hence the range check.
  const I64 s = fromStart + static_cast<I64>((I128{2} * i + 1) * fromSize / (I128{2} * destSize));
  return s >= 0 && s < limit ? s : -1;
}

}  // namespace

void BlitNearest(Bitmap& target, const PixelBox& dest, const Bitmap& source, const PixelBox& from,
                 bool skipTransparent) {
  const I64 destW = dest.right - dest.left;
  const I64 destH = dest.bottom - dest.top;
  const I64 fromW = from.right - from.left;
  const I64 fromH = from.bottom - from.top;
  if (destW <= 0 || destH <= 0 || fromW <= 0 || fromH <= 0 || source.Empty()) return;
  // When both are the same picture, copying the source first means rows written earlier are never
  // read back as source.
  if (&target == &source) {
    const Bitmap copy = source;
    BlitNearest(target, dest, copy, from, skipTransparent);
    return;
  }

  const I64 x0 = std::max<I64>(dest.left, 0);
  const I64 x1 = std::min<I64>(dest.right, target.Width());
  const I64 y0 = std::max<I64>(dest.top, 0);
  const I64 y1 = std::min<I64>(dest.bottom, target.Height());
  if (x0 >= x1 || y0 >= y1) return;

  // Byte offset of the source pixel for every visible destination column.
  std::vector<I64> column(static_cast<std::size_t>(x1 - x0));
  for (I64 x = x0; x < x1; ++x) {
    const I64 s = Sample(x - dest.left, destW, from.left, fromW, source.Width());
    column[static_cast<std::size_t>(x - x0)] = s < 0 ? -1 : s * 3;
  }
  const Color key = source.TransparentColor();
  const std::uint8_t keyR = static_cast<std::uint8_t>(RedOf(key));
  const std::uint8_t keyG = static_cast<std::uint8_t>(GreenOf(key));
  const std::uint8_t keyB = static_cast<std::uint8_t>(BlueOf(key));
  // With equal widths, Sample gives fromStart + i, so the columns map to consecutive source
  // pixels. If both end columns are inside the source, all are, and each row becomes one memcpy.
  const bool oneToOne = fromW == destW && !skipTransparent && column.front() >= 0 &&
                        column.back() >= 0;

  for (I64 y = y0; y < y1; ++y) {
    const I64 sy = Sample(y - dest.top, destH, from.top, fromH, source.Height());
    if (sy < 0) continue;
    const std::uint8_t* src = source.Row(static_cast<int>(sy));
    std::uint8_t* out = target.Row(static_cast<int>(y)) + x0 * 3;
    if (oneToOne) {
      std::memcpy(out, src + column.front(), column.size() * 3);
      continue;
    }
    for (const I64 c : column) {
      if (c >= 0) {
        const std::uint8_t* p = src + c;
        if (!skipTransparent || p[0] != keyR || p[1] != keyG || p[2] != keyB) {
          out[0] = p[0];
          out[1] = p[1];
          out[2] = p[2];
        }
      }
      out += 3;
    }
  }
}

}  // namespace glintex
