#include "effects/Spray.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace glintex::effects {

void Spray(Bitmap& picture, int v, RandomSource& random) {
  if (v <= 0 || picture.Empty()) return;
  const int w = picture.Width();
  const int h = picture.Height();
  const std::size_t stride = picture.Stride();
  std::uint8_t* const data = picture.Data();
  // The draws of one column: r, then the two offsets below 2r, per pixel.
  std::vector<std::uint32_t> draws(3 * static_cast<std::size_t>(h));
  for (int x = 0; x < w; ++x) {
    random.FillBelowGroups(static_cast<std::uint32_t>(v), 2, 2, draws);
    const std::uint32_t* d = draws.data();
    for (int y = 0; y < h; ++y, d += 3) {
      const auto r = static_cast<int>(d[0]);
      const int sx = x + r - static_cast<int>(d[1]);
      const int sy = y + r - static_cast<int>(d[2]);
      if (sx < 0 || sy < 0 || sx >= w || sy >= h || (sx == x && sy == y)) continue;
      std::memcpy(data + static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x),
                  data + static_cast<std::size_t>(sy) * stride + 3 * static_cast<std::size_t>(sx),
                  3);
    }
  }
}

}  // namespace glintex::effects
