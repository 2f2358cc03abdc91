/*
 * Builds the contrast table once per call and maps every byte through it.
 */
#include "effects/Contrast.h"

#include <algorithm>
#include <cstdlib>

namespace glintex::effects {

ChannelTable ContrastTable(int p) {
  p = std::clamp(p, kAdjustmentMin, kAdjustmentMax);
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) {
    // p = 255, c = 200 gives d = 73, so 273, which is clamped to 255.
    const int d = (std::abs(127 - c) * p) / 255;
    table[c] = Clamp255(c > 127 ? c + d : c - d);
  }
  return table;
}

void AdjustContrast(Bitmap& picture, int p) { MapChannels(picture, ContrastTable(p)); }

}  // namespace glintex::effects
