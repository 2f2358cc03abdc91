// Canvas::TextOut and Canvas::TextExtent: one line of text through the shared
// FontEngine, which shapes it and finds fonts for characters the caption's
// font lacks. The extent is the shaped line's advance by the caption font's
// cell height, ascent + descent; text is drawn exactly as it was measured.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "picture/Canvas.h"
#include "picture/FontEngine.h"

namespace glintex {
namespace {

// Positions are 64-bit so that far-off coordinates plus advances cannot
// overflow before clipping.
using Coord = std::int64_t;

struct Clip {
  int first = 0;  // inclusive
  int last = 0;   // exclusive; empty when last <= first
};

Clip ClipSpan(Coord start, Coord end, int limit) {
  return {static_cast<int>(std::clamp<Coord>(start, 0, limit)),
          static_cast<int>(std::clamp<Coord>(end, 0, limit))};
}

void FillClipped(Bitmap& b, Coord left, Coord top, Coord right, Coord bottom, Color c) {
  const Clip cols = ClipSpan(left, right, b.Width());
  const Clip rows = ClipSpan(top, bottom, b.Height());
  const auto red = static_cast<std::uint8_t>(RedOf(c));
  const auto green = static_cast<std::uint8_t>(GreenOf(c));
  const auto blue = static_cast<std::uint8_t>(BlueOf(c));
  for (int y = rows.first; y < rows.last; ++y) {
    std::uint8_t* p = b.Row(y) + static_cast<std::size_t>(cols.first) * 3;
    for (int x = cols.first; x < cols.last; ++x, p += 3) {
      p[0] = red;
      p[1] = green;
      p[2] = blue;
    }
  }
}

// dst + (colour - dst) * coverage / 255 per channel, integer, truncating.
void BlendGlyph(Bitmap& b, const Glyph& g, Coord left, Coord top, Color c) {
  const Clip cols = ClipSpan(left, left + g.width, b.Width());
  const Clip rows = ClipSpan(top, top + g.height, b.Height());
  if (cols.last <= cols.first || rows.last <= rows.first) return;
  const int channel[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
  for (int y = rows.first; y < rows.last; ++y) {
    const std::uint8_t* src = g.coverage.data() +
                              static_cast<std::size_t>(y - top) * g.width + (cols.first - left);
    std::uint8_t* p = b.Row(y) + static_cast<std::size_t>(cols.first) * 3;
    for (int x = cols.first; x < cols.last; ++x, ++src, p += 3) {
      const int coverage = *src;
      if (coverage == 0) continue;
      for (int k = 0; k < 3; ++k) {
        p[k] = static_cast<std::uint8_t>(p[k] + (channel[k] - p[k]) * coverage / 255);
      }
    }
  }
}

// A colour glyph's own picture over the pixels: premultiplied "over".
void BlendColorGlyph(Bitmap& b, const Glyph& g, Coord left, Coord top) {
  const Clip cols = ClipSpan(left, left + g.width, b.Width());
  const Clip rows = ClipSpan(top, top + g.height, b.Height());
  for (int y = rows.first; y < rows.last; ++y) {
    const std::uint8_t* src =
        g.color.data() + (static_cast<std::size_t>(y - top) * g.width + (cols.first - left)) * 4;
    std::uint8_t* p = b.Row(y) + static_cast<std::size_t>(cols.first) * 3;
    for (int x = cols.first; x < cols.last; ++x, src += 4, p += 3) {
      const int keep = 255 - src[3];
      if (keep == 255) continue;
      for (int k = 0; k < 3; ++k) {
        p[k] = static_cast<std::uint8_t>(src[k] + (p[k] * keep + 127) / 255);
      }
    }
  }
}

}  // namespace

Size Canvas::TextExtent(std::string_view utf8) const {
  const auto layout = FontEngine::Shared().Layout(font, utf8);
  return {static_cast<int>(std::clamp<Coord>(layout->width, 0, INT_MAX)),
          layout->primary->Metrics().CellHeight()};
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  const auto layout = FontEngine::Shared().Layout(font, utf8);
  const FontMetrics& m = layout->primary->Metrics();
  Bitmap& b = Target();
  const Coord left = x;
  const Coord top = y;
  const Coord right = left + layout->width;

  if (brush.style == BrushStyle::Solid) {
    FillClipped(b, left, top, right, top + m.CellHeight(), brush.color);
  }
  const Coord baseline = top + m.ascent;
  for (const PlacedGlyph& placed : layout->glyphs) {
    const Glyph& g = placed.font->GlyphAt(placed.index);
    const Coord glyphLeft = left + placed.x + g.left;
    const Coord glyphTop = baseline - placed.y - g.top;
    if (g.color.empty()) {
      BlendGlyph(b, g, glyphLeft, glyphTop, font.color);
    } else {
      BlendColorGlyph(b, g, glyphLeft, glyphTop);
    }
  }
  if (font.underline) {
    FillClipped(b, left, top + m.underlineTop, right, top + m.underlineTop + m.underlineThickness,
                font.color);
  }
  if (font.strikeOut) {
    FillClipped(b, left, top + m.strikeoutTop, right, top + m.strikeoutTop + m.strikeoutThickness,
                font.color);
  }
}

}  // namespace glintex
