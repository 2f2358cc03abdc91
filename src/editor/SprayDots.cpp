#include "editor/SprayDots.h"

#include <cmath>
#include <numbers>

namespace glintex {

double RandomFraction(RandomSource& random) {
  // NextBelow takes at most 2^32 - 1; the fraction stays below 1.
  return static_cast<double>(random.NextBelow(0xFFFFFFFFu)) * 0x1p-32;
}

void SprayDots(Bitmap& canvas, int x, int y, int radius, Color color, RandomSource& random) {
  for (int i = 0; i < kSprayDotCount; ++i) {
    const auto angle = static_cast<float>(RandomFraction(random) * 2 * std::numbers::pi);
    const auto distance = static_cast<float>(RandomFraction(random) * radius);
    // lrint rounds half to even in the default rounding mode.
    const long dx = std::lrint(std::cos(static_cast<double>(angle)) * distance);
    const long dy = std::lrint(std::sin(static_cast<double>(angle)) * distance);
    canvas.SetPixel(static_cast<int>(x + dx), static_cast<int>(y + dy), color);
  }
}

Rect SprayArea(int x, int y, int radius) {
  const int reach = std::abs(radius) + 1;
  return {x - reach, y - reach, x + reach + 1, y + reach + 1};
}

}  // namespace glintex
