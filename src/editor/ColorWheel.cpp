#include "editor/ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "editor/HsvToRgb.h"

namespace glintex {
namespace {

// Nearest integer, ties to even, whatever the floating-point rounding mode.
int RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double rest = x - below;
  double result = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
  return static_cast<int>(result);
}

}  // namespace

ColorWheelGeometry::ColorWheelGeometry(int size) : size_(size) {
  if (size < 0 || size > Bitmap::kMaxSide) {
    throw std::invalid_argument("colour wheel size out of range");
  }
  const int r = size / 2;
  const long long r2 = static_cast<long long>(r) * r;
  spans_.resize(static_cast<std::size_t>(size));
  for (int row = 0; row < size; ++row) {
    const long long dy = row - r;
    Span& span = spans_[static_cast<std::size_t>(row)];
    span.offset = pixels_.size();
    for (int column = 0; column < size; ++column) {
      const long long dx = column - r;
      const long long d2 = dx * dx + dy * dy;
      if (d2 > r2) {
        if (span.count > 0) break;  // the disc is convex: the row's span has ended
        continue;
      }
      if (span.count == 0) span.first = column;
      ++span.count;
      // The column offset is atan2's first argument and the row offset its
      // second, which puts red at 3 o'clock.
      const double turn = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
      const int angle = RoundHalfEven((turn / std::numbers::pi + 1.0) * 180.0);
      int hue = angle + 90;
      if (hue > 360) hue -= 360;
      // Size 0 or 1 leaves only the centre, which is grey.
      const int saturation =
          r == 0 ? 0 : RoundHalfEven(std::sqrt(static_cast<double>(d2)) * 255.0 / r);
      pixels_.push_back({static_cast<std::uint16_t>(hue), static_cast<std::uint8_t>(saturation)});
    }
  }
}

Bitmap MakeColorWheel(int size, Color background, int value) {
  return MakeColorWheel(ColorWheelGeometry(size), background, value);
}

Bitmap MakeColorWheel(const ColorWheelGeometry& geometry, Color background, int value) {
  const int size = geometry.Size();
  const int v = std::clamp(value, 0, 255);
  Bitmap wheel(size, size, background);
  const ColorWheelGeometry::Pixel* entry = geometry.Pixels().data();
  for (int row = 0; row < size; ++row) {
    const ColorWheelGeometry::Span& span = geometry.RowSpan(row);
    std::uint8_t* out = wheel.Row(row) + static_cast<std::size_t>(span.first) * 3;
    for (int i = 0; i < span.count; ++i, ++entry, out += 3) {
      const Rgb c = HsvToRgb(entry->hue, entry->saturation, v);
      out[0] = c.red;
      out[1] = c.green;
      out[2] = c.blue;
    }
  }
  return wheel;
}

bool InsideWheel(int X, int Y, int size) {
  const long long c = size / 2;
  const long long dx = c - X;
  const long long dy = c - Y;
  // Far points are out before their squares could overflow.
  if (dx > c || -dx > c || dy > c || -dy > c) return false;
  return dx * dx + dy * dy <= c * c - 10;
}

}  // namespace glintex
