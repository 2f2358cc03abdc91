#pragma once
// The 256 colours a gradient pattern is drawn from. Entry 0 is the first colour
// (the begin colour, or the end colour when reversed, moved by the shift) and
// entry 255 the second; between them each channel steps by C1 + (i·d) div 255.
// Building costs 256 entries; reading an entry is a table look-up.
#include <array>
#include <cstdint>

#include "picture/Color.h"

namespace glintex {

class GradientRamp {
 public:
  static constexpr int kSize = 256;
  static constexpr int kMaxShift = 100;

  // `shift` is a percentage in -100..100 (values outside are clamped): a
  // positive shift moves the first colour toward the second, a negative one
  // the second toward the first.
  GradientRamp(Color begin, Color end, int shift, bool reverse);

  // i must be in 0..255.
  Color Entry(int i) const {
    const std::uint8_t* p = Rgb(i);
    return MakeColor(p[0], p[1], p[2]);
  }
  // Red, green and blue bytes of entry i, in the order a Bitmap row uses.
  const std::uint8_t* Rgb(int i) const { return rgb_.data() + 3 * i; }

 private:
  std::array<std::uint8_t, 3 * kSize> rgb_{};
};

}  // namespace glintex
