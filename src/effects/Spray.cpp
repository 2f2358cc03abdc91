#include "effects/Spray.h"

#include <cstddef>
#include <cstdint>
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
      // Without a branch: a source outside the picture copies the pixel onto
      // itself, which leaves it as it was.
      const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
      const std::size_t at = static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x);
      const std::size_t from =
          inside ? static_cast<std::size_t>(sy) * stride + 3 * static_cast<std::size_t>(sx) : at;
      const std::uint8_t red = data[from];
      const std::uint8_t green = data[from + 1];
      const std::uint8_t blue = data[from + 2];
      data[at] = red;
      data[at + 1] = green;
      data[at + 2] = blue;
    }
  }
}

}  // namespace glintex::effects
