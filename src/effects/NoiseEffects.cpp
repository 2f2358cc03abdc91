/*
 * Adds signed random noise to each channel and clamps the result to 0..255 with Clamp255. For
 * every row, one FillBelow call first fills a reused buffer of draws, and the row is then changed
 * from that buffer. This takes numbers from the random source row by row in a fixed order.
 */
#include "effects/NoiseEffects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "effects/ChannelTable.h"

namespace glintex::effects {

void ColorNoise(Bitmap& picture, int v, RandomSource& random) {
  const int a = 10 * v;
  if (a <= 0 || picture.Empty()) return;
  // Each draw r is below a, so the shift r − half lies in −half..a − 1 − half; for v = 3, a = 30
  // and the shift runs from −15 to 14.
  const int half = a / 2;
  std::vector<std::uint32_t> draws(picture.Stride());
  for (int y = 0; y < picture.Height(); ++y) {
    random.FillBelow(static_cast<std::uint32_t>(a), draws);
    std::uint8_t* row = picture.Row(y);
    // draws[i], [i + 1], [i + 2] are the blue, green and red of one pixel.
    for (std::size_t i = 0; i < draws.size(); i += 3) {
      // Byte 0 of a pixel is treated as red elsewhere (OffsetRgb, Spray), so the red byte takes
      // draw i + 2, the red draw, and the blue byte takes draw i.
      row[i] = Clamp255(row[i] + static_cast<int>(draws[i + 2]) - half);
      row[i + 1] = Clamp255(row[i + 1] + static_cast<int>(draws[i + 1]) - half);
      row[i + 2] = Clamp255(row[i + 2] + static_cast<int>(draws[i]) - half);
    }
  }
}

void MonoNoise(Bitmap& picture, int v, RandomSource& random) {
  const int a = 10 * v;
  if (a <= 0 || picture.Empty()) return;
  const int half = a / 2;
  std::vector<std::uint32_t> draws(static_cast<std::size_t>(picture.Width()));
  for (int y = 0; y < picture.Height(); ++y) {
    random.FillBelow(static_cast<std::uint32_t>(a), draws);
    std::uint8_t* p = picture.Row(y);
    for (const std::uint32_t r : draws) {
      const int shift = static_cast<int>(r) - half;
      p[0] = Clamp255(p[0] + shift);
      p[1] = Clamp255(p[1] + shift);
      p[2] = Clamp255(p[2] + shift);
      p += 3;
    }
  }
}

}  // namespace glintex::effects
