#include "effects/Seamless.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glintex::effects {
namespace {

// Channel by channel, p := (1 − w)·p + w·q, halves to even (the default
// rounding mode of nearbyint).
void Blend(std::uint8_t* p, const std::uint8_t* q, double w) {
  for (int c = 0; c < 3; ++c) {
    const double value = (1.0 - w) * p[c] + w * q[c];
    p[c] = static_cast<std::uint8_t>(std::nearbyint(value));
  }
}

std::uint8_t* PixelAt(Bitmap& picture, int x, int y) {
  return picture.Row(y) + 3 * static_cast<std::size_t>(x);
}

// For i = 0..last (limited to the picture), column W − 1 − i of row y is
// blended toward column i with w(i).
void FadeRightEnd(Bitmap& picture, int y, int last, const std::vector<double>& weight) {
  const int w = picture.Width();
  for (int i = 0; i <= std::min(last, w - 1); ++i) {
    Blend(PixelAt(picture, w - 1 - i, y), PixelAt(picture, i, y), weight[i]);
  }
}

}  // namespace

void Seamless(Bitmap& picture, int v) {
  if (v <= 0 || picture.Empty()) return;
  const int w = picture.Width();
  const int h = picture.Height();
  std::vector<double> weight(static_cast<std::size_t>(v) + 1);
  for (int k = 0; k <= v; ++k) weight[k] = 1.0 - static_cast<double>(k) / v;

  for (int k = 0; k <= std::min(v, h - 1); ++k) {
    const int bottom = h - 1 - k;
    for (int x = k; x <= w - 1 - k; ++x) {
      Blend(PixelAt(picture, x, bottom), PixelAt(picture, x, k), weight[k]);
    }
    FadeRightEnd(picture, k, k, weight);
    if (bottom != k) FadeRightEnd(picture, bottom, k, weight);
  }
  for (int y = v; y <= h - 1 - v; ++y) FadeRightEnd(picture, y, v, weight);
}

}  // namespace glintex::effects
