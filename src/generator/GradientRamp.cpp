/*
 * Fills the ramp one channel at a time: it swaps the colours when reversed, moves one end by the
 * shift, then steps linearly between them.
 */
#include "generator/GradientRamp.h"

#include <algorithm>

#include "generator/MulDiv.h"

namespace glintex {

GradientRamp::GradientRamp(Color begin, Color end, int shift, bool reverse) {
  const Color first = reverse ? end : begin;
  const Color second = reverse ? begin : end;
  const int s = std::clamp(shift, -kMaxShift, kMaxShift);
  const int c1[3] = {RedOf(first), GreenOf(first), BlueOf(first)};
  const int c2[3] = {RedOf(second), GreenOf(second), BlueOf(second)};
  for (int ch = 0; ch < 3; ++ch) {
    int from = c1[ch];
    int to = c2[ch];
    // With |s| <= 100 the moved colour stays between the two, so in 0..255.
    if (s > 0) from += MulDiv(to - from, s, 100);
    if (s < 0) to += MulDiv(from - to, -s, 100);
    const int d = to - from;
    for (int i = 0; i < kSize; ++i) {
      // Division truncates toward zero, so with from 255 and to 0, d is -255 and entry i is 255 -
      // i; entry 255 always equals to.
      rgb_[3 * i + ch] = static_cast<std::uint8_t>(from + (i * d) / 255);
    }
  }
}

}  // namespace glintex
