#include "effects/Spray.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace glintex::effects {

void Spray(Bitmap& picture, int v, RandomSource& random) {
  if (v <= 0) return;
  const int w = picture.Width();
  const int h = picture.Height();
  const std::size_t stride = picture.Stride();
  std::uint8_t* const data = picture.Data();
  const auto radiusBound = static_cast<std::uint32_t>(v);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const auto r = static_cast<int>(random.NextBelow(radiusBound));
      const auto spread = static_cast<std::uint32_t>(2 * r);
      const int sx = x + r - static_cast<int>(random.NextBelow(spread));
      const int sy = y + r - static_cast<int>(random.NextBelow(spread));
      if (sx < 0 || sy < 0 || sx >= w || sy >= h || (sx == x && sy == y)) continue;
      std::memcpy(data + static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x),
                  data + static_cast<std::size_t>(sy) * stride + 3 * static_cast<std::size_t>(sx),
                  3);
    }
  }
}

}  // namespace glintex::effects
