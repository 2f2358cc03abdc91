/*
 * Builds the brightness table once per call, then maps every byte through it.
 */
#include "effects/Brightness.h"

#include <algorithm>

namespace glintex::effects {

ChannelTable BrightnessTable(int p) {
  p = std::clamp(p, kAdjustmentMin, kAdjustmentMax);
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) {
    // p = 128, c = 100 gives 100 + (128·155) div 255 = 100 + 77 = 177.
    table[c] = p >= 0 ? Clamp255(c + (p * (255 - c)) / 255) : Clamp255(c - (-p * c) / 255);
  }
  return table;
}

void AdjustBrightness(Bitmap& picture, int p) { MapChannels(picture, BrightnessTable(p)); }

}  // namespace glintex::effects
