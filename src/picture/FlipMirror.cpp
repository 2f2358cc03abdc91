/*
 * Flips and mirrors a bitmap in place, one row or one 3-byte pixel at a time.
 */
#include "picture/FlipMirror.h"

#include <algorithm>
#include <cstring>

namespace glintex {

void FlipTopToBottom(Bitmap& picture) {
  const std::size_t stride = picture.Stride();
  // The indices meet in the middle, so an odd middle row is left alone, and a height of 0 or 1
  // swaps nothing.
  for (int top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(picture.Row(top), picture.Row(top) + stride, picture.Row(bottom));
  }
}

void FlipLeftToRight(Bitmap& picture) {
  const int width = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int left = 0, right = width - 1; left < right; ++left, --right) {
      // Each pixel is three bytes, so whole pixels are swapped.
      std::swap_ranges(row + left * 3, row + left * 3 + 3, row + right * 3);
    }
  }
}

void MirrorDown(Bitmap& picture) {
  const int height = picture.Height();
  for (int y = 0; y < height / 2; ++y) {
    // With a height of 5, rows 0 and 1 overwrite rows 4 and 3, and row 2 keeps its pixels.
    std::memcpy(picture.Row(height - 1 - y), picture.Row(y), picture.Stride());
  }
}

void MirrorRight(Bitmap& picture) {
  const int width = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < width / 2; ++x) std::memcpy(row + (width - 1 - x) * 3, row + x * 3, 3);
  }
}

}  // namespace glintex
