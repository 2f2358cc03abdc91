#pragma once
// HSV to RGB in integer arithmetic, divisions truncating, as the colour wheel
// paints it. Header-only: the wheel calls it once per pixel on every move of
// the brightness bar, so it must inline. Cost: a few multiplications and
// three divisions by constants.
#include <algorithm>
#include <cstdint>

#include "picture/Color.h"

namespace glintex {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr Color ToColor() const { return MakeColor(red, green, blue); }
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// hue in degrees 0..360 (360 is the same as 0), saturation and value 0..255.
// A hue outside 0..360 gives black; saturation and value outside 0..255 are
// taken as the nearer end.
constexpr Rgb HsvToRgb(int hue, int saturation, int value) {
  const int s = std::clamp(saturation, 0, 255);
  const int v = std::clamp(value, 0, 255);
  const auto byte = [](int x) { return static_cast<std::uint8_t>(x); };
  if (s == 0) return {byte(v), byte(v), byte(v)};
  if (hue < 0 || hue > 360) return {};
  const int h = hue == 360 ? 0 : hue;
  const int f = h % 60;
  const int p = v - (s * v) / 255;
  const int q = v - (s * v * f) / 15300;  // 15300 = 60 * 255
  const int t = v - (s * v * (60 - f)) / 15300;
  switch (h / 60) {
    case 0: return {byte(v), byte(t), byte(p)};
    case 1: return {byte(q), byte(v), byte(p)};
    case 2: return {byte(p), byte(v), byte(t)};
    case 3: return {byte(p), byte(q), byte(v)};
    case 4: return {byte(t), byte(p), byte(v)};
    default: return {byte(v), byte(p), byte(q)};  // sector 5, the only one left
  }
}

}  // namespace glintex
