#pragma once
// The palette's colour wheel: a disc of hues around the centre, saturation
// growing from grey at the centre to full at the rim, all at one HSV value.
// Red lies at 3 o'clock, hue 90 (yellow-green) at 12, cyan at 9, hue 270 at
// 6; the hue grows counter-clockwise.
//
// For a size S with r = S div 2, the disc is the pixels whose offsets from
// (r, r), dx = column - r and dy = row - r, have dx² + dy² <= r². Each such
// pixel gets
//   angle      = Round((atan2(dx, dy) / pi + 1) * 180)     0..360
//   hue        = angle + 90, less 360 when above 360
//   saturation = Round(sqrt(dx² + dy²) * 255 / r)           0 when r = 0
// with Round to the nearest integer, ties to even; the pixel is
// HsvToRgb(hue, saturation, value). Pixels outside the disc keep the
// background.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/Color.h"

namespace glintex {

// Hue and saturation of every disc pixel of one wheel size. They do not
// depend on the value, so a repaint for a new brightness is a walk over this
// table. Building it costs one atan2 and one sqrt per pixel and keeps 4 bytes
// per disc pixel (about 55 KB for 133).
class ColorWheelGeometry {
 public:
  struct Pixel {
    std::uint16_t hue;
    std::uint8_t saturation;
  };
  // The disc pixels of one row: columns [first, first + count).
  struct Span {
    int first = 0;
    int count = 0;
    std::size_t offset = 0;  // index of the row's first entry in Pixels()
  };

  // Throws std::invalid_argument for a negative size or one above
  // Bitmap::kMaxSide.
  explicit ColorWheelGeometry(int size);

  int Size() const { return size_; }
  const Span& RowSpan(int row) const { return spans_[static_cast<std::size_t>(row)]; }
  const std::vector<Pixel>& Pixels() const { return pixels_; }

 private:
  int size_;
  std::vector<Span> spans_;
  std::vector<Pixel> pixels_;
};

// A new size x size wheel for `value` (0..255; outside, the nearer end) on
// `background`. Builds the geometry first: prefer the overload below when
// painting one size again and again.
Bitmap MakeColorWheel(int size, Color background, int value);
// The same wheel from a prepared geometry: no trigonometry, one HsvToRgb per
// disc pixel (well under a millisecond for 133).
Bitmap MakeColorWheel(const ColorWheelGeometry& geometry, Color background, int value);

// True when (X, Y) of a size x size wheel image lies in the usable disc:
// with c = size div 2, (c - X)² + (c - Y)² <= c² - 10. For 133 that is
// dx² + dy² <= 4346, a hair inside the painted disc (4356), so a press on the
// very rim picks nothing.
bool InsideWheel(int X, int Y, int size);

}  // namespace glintex
