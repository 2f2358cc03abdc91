#pragma once
// Helpers for the text tests: fonts, drawing one line and finding its ink.
#include <string>
#include <string_view>

#include "picture/Bitmap.h"
#include "picture/Canvas.h"

namespace glintex::testing_text {

inline Font MakeFont(const std::string& name, int height, bool bold = false, bool italic = false) {
  Font f;
  f.name = name;
  f.height = height;
  f.bold = bold;
  f.italic = italic;
  return f;
}

inline Size Measure(const Font& font, std::string_view text) {
  Bitmap scratch(1, 1);
  Canvas c(scratch);
  c.font = font;
  return c.TextExtent(text);
}

// Draws `text` with a clear brush onto a fresh picture of colour `background`.
inline Bitmap Draw(const Font& font, std::string_view text, int width, int height, int x, int y,
                   Color background = 0xFFFFFF) {
  Bitmap b(width, height, background);
  Canvas c(b);
  c.font = font;
  c.brush.style = BrushStyle::Clear;
  c.TextOut(x, y, text);
  return b;
}

// Bounding box of the pixels that differ from `background`; empty when none.
inline Rect InkBounds(const Bitmap& b, Color background) {
  Rect r{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) == background) continue;
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  }
  return r.right > r.left ? r : Rect{};
}

// Sum of (255 - red) over the picture: how much dark ink lies on white.
inline long long InkAmount(const Bitmap& b) {
  long long sum = 0;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) sum += 255 - RedOf(b.Pixel(x, y));
  }
  return sum;
}

}  // namespace glintex::testing_text
