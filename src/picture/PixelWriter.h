#pragma once
// Writes runs of pixels onto a Bitmap in one colour and pen mode, cut at the
// picture's edges. The rasterisers of the canvas hand it every pixel exactly
// once per shape, so NOT and XOR drawings undo themselves when repeated.
// Coordinates are 64-bit so callers never overflow near the int limits.
#include <algorithm>
#include <cstdint>

#include "picture/Bitmap.h"
#include "picture/Canvas.h"

namespace glintex {

class PixelWriter {
 public:
  PixelWriter(Bitmap& target, PenMode mode, Color color) : target_(&target) {
    // NOT is XOR with white; both leave the colour under the pen reversible.
    const Color c = mode == PenMode::Not ? 0xFFFFFFu : color;
    xor_ = mode != PenMode::Copy;
    bytes_[0] = static_cast<std::uint8_t>(RedOf(c));
    bytes_[1] = static_cast<std::uint8_t>(GreenOf(c));
    bytes_[2] = static_cast<std::uint8_t>(BlueOf(c));
  }

  std::int64_t Width() const { return target_->Width(); }
  std::int64_t Height() const { return target_->Height(); }

  // Pixels x0 <= x < x1 of row y.
  void Span(std::int64_t y, std::int64_t x0, std::int64_t x1) {
    if (y < 0 || y >= Height()) return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, Width());
    if (x0 >= x1) return;
    std::uint8_t* p = target_->Row(static_cast<int>(y)) + x0 * 3;
    std::uint8_t* const end = p + (x1 - x0) * 3;
    const std::uint8_t r = bytes_[0], g = bytes_[1], b = bytes_[2];
    if (xor_) {
      for (; p != end; p += 3) {
        p[0] ^= r;
        p[1] ^= g;
        p[2] ^= b;
      }
    } else {
      for (; p != end; p += 3) {
        p[0] = r;
        p[1] = g;
        p[2] = b;
      }
    }
  }

  void Pixel(std::int64_t x, std::int64_t y) { Span(y, x, x + 1); }

 private:
  Bitmap* target_;
  bool xor_ = false;
  std::uint8_t bytes_[3] = {0, 0, 0};
};

}  // namespace glintex
