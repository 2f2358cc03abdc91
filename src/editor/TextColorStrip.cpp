#include "editor/TextColorStrip.h"

#include <algorithm>
#include <array>

namespace glintex {
namespace {

// The fully saturated hue at `step` of 0..1536 (six sextants of 256 steps;
// 0 and 1536 are both red).
std::array<int, 3> Hue(int step) {
  const int sextant = std::min(step / 256, 5);
  const int f = std::min(step - sextant * 256, 255);
  switch (sextant) {
    case 0:
      return {255, f, 0};  // red to yellow
    case 1:
      return {255 - f, 255, 0};  // yellow to green
    case 2:
      return {0, 255, f};  // green to cyan
    case 3:
      return {0, 255 - f, 255};  // cyan to blue
    case 4:
      return {f, 0, 255};  // blue to magenta
    default:
      return {255, 0, 255 - f};  // magenta to red
  }
}

}  // namespace

Bitmap MakeColorStrip(int width, int height) {
  Bitmap strip(width, height);
  const int middle = (height - 1) / 2;
  const int below = height - 1 - middle;  // rows from the middle to the bottom edge
  for (int x = 0; x < width; ++x) {
    const std::array<int, 3> hue = Hue(x * 1536 / (width - 1));
    for (int y = 0; y < height; ++y) {
      std::uint8_t* p = strip.Row(y) + static_cast<std::size_t>(x) * 3;
      for (int k = 0; k < 3; ++k) {
        const int c = hue[k];
        // Above the middle toward white, below it toward black.
        const int v = y <= middle ? c + (255 - c) * (middle - y) / std::max(middle, 1)
                                  : c * (height - 1 - y) / below;
        p[k] = static_cast<std::uint8_t>(v);
      }
    }
  }
  return strip;
}

}  // namespace glintex
