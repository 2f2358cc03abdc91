/*
 * Reverses or mirrors a picture in place, moving whole rows with memcpy and pixels three bytes at
 * a time. The two flips swap pairs, so running one twice restores the picture. The two mirrors
 * copy one half over the other, so the overwritten half is lost.
 */
#include "effects/FlipMirror.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace glintex::effects {

void FlipTopToBottom(Bitmap& picture) {
  if (picture.Empty()) return;
  const int h = picture.Height();
  const std::size_t stride = picture.Stride();
  // One row of scratch space lets two rows trade places; for an odd H the middle row, y = H div 2,
  // is never touched.
  std::vector<std::uint8_t> spare(stride);
  for (int y = 0; y < h / 2; ++y) {
    std::memcpy(spare.data(), picture.Row(y), stride);
    std::memcpy(picture.Row(y), picture.Row(h - 1 - y), stride);
    std::memcpy(picture.Row(h - 1 - y), spare.data(), stride);
  }
}

void FlipLeftToRight(Bitmap& picture) {
  const int w = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < w / 2; ++x) {
      std::uint8_t* left = row + 3 * x;
      std::uint8_t* right = row + 3 * (w - 1 - x);
      std::swap_ranges(left, left + 3, right);
    }
  }
}

void MirrorDown(Bitmap& picture) {
  if (picture.Empty()) return;
  const int h = picture.Height();
  // For an even H the last step, y = H div 2, copies row H div 2 onto row H div 2 − 1, which
  // already holds the same bytes from the step before, so it changes nothing. The same holds for
  // the columns in MirrorRight.
  for (int y = 0; y <= h / 2; ++y) {
    if (h - 1 - y != y) std::memcpy(picture.Row(h - 1 - y), picture.Row(y), picture.Stride());
  }
}

void MirrorRight(Bitmap& picture) {
  if (picture.Empty()) return;
  const int w = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x <= w / 2; ++x) {
      if (w - 1 - x != x) std::memcpy(row + 3 * (w - 1 - x), row + 3 * x, 3);
    }
  }
}

}  // namespace glintex::effects
