#include "effects/Mosaic.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace glintex::effects {

void Mosaic(Bitmap& picture, int v) {
  if (v <= 1 || picture.Empty()) return;
  const int w = picture.Width();
  const int h = picture.Height();
  for (int top = 0; top < h; top += v) {
    // The block row's first row: each block's pixels copy its first pixel.
    std::uint8_t* first = picture.Row(top);
    for (int left = 0; left < w; left += v) {
      const std::uint8_t* corner = first + 3 * static_cast<std::size_t>(left);
      for (int x = left + 1; x < w && x < left + v; ++x) {
        std::memcpy(first + 3 * static_cast<std::size_t>(x), corner, 3);
      }
    }
    // The block row's other rows repeat the first.
    for (int y = top + 1; y < h && y < top + v; ++y) {
      std::memcpy(picture.Row(y), first, picture.Stride());
    }
  }
}

}  // namespace glintex::effects
