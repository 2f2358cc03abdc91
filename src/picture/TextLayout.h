#pragma once
// One line of text laid out for drawing: every character in the caption's
// font or, where that font lacks it, in a fallback font that has it; runs
// shaped with HarfBuzz (kerning, ligatures, joining, marks) and right-to-left
// runs put in reading order by the Unicode bidirectional algorithm (FriBidi).
// Laying out costs a shaping pass (microseconds); FontEngine keeps recent
// layouts, so measuring a caption and then drawing it shapes it once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "picture/SizedFont.h"

namespace glintex {

// A glyph at its place: pen offsets in whole pixels from the left end of the
// line and up from the baseline.
struct PlacedGlyph {
  SizedFont* font;
  unsigned index;
  std::int64_t x;
  std::int64_t y;
};

struct TextLayout {
  std::shared_ptr<SizedFont> primary;  // the caption's font: cell height and lines
  std::vector<std::shared_ptr<SizedFont>> fallbacks;  // keep the glyphs' fonts alive
  std::vector<PlacedGlyph> glyphs;                    // left to right
  std::int64_t width = 0;                             // advance of the whole line
};

// Gives the font that draws a character the primary font lacks, or nullptr
// to draw it with the primary font's notdef glyph. With `emoji` set the
// character is shown as an emoji picture where a font has one (a colour
// emoji font first); nullptr then lets the primary font draw it if it can.
using FallbackFinder = std::function<std::shared_ptr<SizedFont>(char32_t, bool emoji)>;

// Lays out UTF-8 text (ill-formed bytes become U+FFFD). The direction of the
// line is that of its first strong character, left to right when none.
TextLayout LayOutText(std::shared_ptr<SizedFont> primary, std::string_view utf8,
                      const FallbackFinder& fallbackFor);

}  // namespace glintex
