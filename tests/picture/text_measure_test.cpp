// Measuring text: the extent that captions are centred and aligned by.
#include <gtest/gtest.h>

#include <climits>

#include "picture/FontEngine.h"
#include "text_helpers.h"

namespace glintex {
namespace {

using testing_text::Draw;
using testing_text::InkBounds;
using testing_text::MakeFont;
using testing_text::Measure;

TEST(TextExtent, WidthGrowsWithTheStringAndIsTheSumOfItsParts) {
  for (const Font& font : {MakeFont("MS Sans Serif", -11), MakeFont("DejaVu Serif", -16, true),
                           MakeFont("DejaVu Sans", 20, false, true)}) {
    SCOPED_TRACE(font.name + " " + std::to_string(font.height));
    const Size full = Measure(font, "Products");
    EXPECT_LT(Measure(font, "P").width, Measure(font, "Pro").width);
    EXPECT_LT(Measure(font, "Pro").width, full.width);
    // Where the font kerns no pair at the cut, the pieces add up exactly.
    EXPECT_EQ(Measure(font, "Prod").width + Measure(font, "ucts").width, full.width);

    const Size empty = Measure(font, "");
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, full.height);
    EXPECT_EQ(Measure(font, "gjpqy").height, full.height);  // one line: height is the cell
  }
}

TEST(TextExtent, PositiveHeightIsTheCellHeightExactly) {
  for (const char* name : {"MS Sans Serif", "DejaVu Serif", "DejaVu Sans Mono", "DejaVu Math TeX Gyre"}) {
    for (int h : {1, 8, 13, 19, 25, 40, 64}) {
      Font font = MakeFont(name, h);
      EXPECT_EQ(Measure(font, "Abcde").height, h) << name << " height " << h;
      font.bold = true;
      font.italic = true;
      EXPECT_EQ(Measure(font, "Abcde").height, h) << name << " bold italic height " << h;
    }
  }
}

TEST(TextExtent, NegativeHeightIsTheEmAndTwelvePointIsSixteenPixels) {
  EXPECT_EQ(Font::HeightForPoints(12), -16);
  EXPECT_DOUBLE_EQ(FontEngine::Shared().ForFont(MakeFont("MS Sans Serif", -16))->Metrics().emPixels,
                   16.0);
  // 0 stands for the default size, 12 pt.
  EXPECT_EQ(Measure(MakeFont("MS Sans Serif", 0), "Products"),
            Measure(MakeFont("MS Sans Serif", -16), "Products"));

  // DejaVu Sans capitals are 0.729 em tall: the ink of "H" shows the em used.
  for (int em : {11, 16, 32, 48}) {
    const Font font = MakeFont("DejaVu Sans", -em);
    const Size cell = Measure(font, "H");
    EXPECT_GE(cell.height, em);
    EXPECT_LE(cell.height, em * 3 / 2);
    const Rect ink = InkBounds(Draw(font, "H", 100, 100, 10, 10), 0xFFFFFF);
    EXPECT_NEAR(ink.Height(), 0.729 * em, 1.0) << "em " << em;
    // The capital stands on the baseline inside the cell.
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + cell.height);
  }
}

TEST(TextExtent, BoldIsWiderThanRegular) {
  for (const char* name : {"DejaVu Sans", "DejaVu Math TeX Gyre"}) {  // real and synthetic bold
    EXPECT_GT(Measure(MakeFont(name, -16, true), "Products").width,
              Measure(MakeFont(name, -16), "Products").width)
        << name;
  }
}

// Damaged projects can store any height; the size is capped rather than
// asking for gigabytes of glyphs.
TEST(TextExtent, ExtremeStoredHeightsAreCapped) {
  for (int h : {INT_MIN, -1000000, 1000000, INT_MAX}) {
    const Size s = Measure(MakeFont("DejaVu Sans", h), "Ab");
    EXPECT_GT(s.height, 0) << h;
    EXPECT_LE(s.height, 2 * kMaxFontPixels) << h;
    Draw(MakeFont("DejaVu Sans", h), "Ab", 40, 30, -5, -500);
  }
}

// Characters that no installed font has (private use ones here) take the
// notdef glyph of the caption's font.
TEST(TextExtent, MissingCharactersTakeTheNotdefGlyph) {
  const Font font = MakeFont("DejaVu Sans", -16);
  const int notdef = Measure(font, "\xEE\x80\x80").width;  // U+E000
  EXPECT_GT(notdef, 0);
  EXPECT_EQ(Measure(font, "\xEE\x80\x81").width, notdef);  // U+E001
  EXPECT_EQ(Measure(font, "\xF3\xB0\x80\x80").width, notdef);  // U+F0000
  EXPECT_NE(InkBounds(Draw(font, "\xEE\x80\x80", 40, 30, 2, 2), 0xFFFFFF), Rect{});
}

TEST(TextExtent, InvalidUtf8MeasuresAsReplacementCharacters) {
  const Font font = MakeFont("DejaVu Sans", -16);
  const int replacement = Measure(font, "\xEF\xBF\xBD").width;
  EXPECT_GT(replacement, 0);
  EXPECT_EQ(Measure(font, "\xFF").width, replacement);
  EXPECT_EQ(Measure(font, "a\xC3" "b").width, Measure(font, "ab").width + replacement);
  EXPECT_EQ(Measure(font, "\xED\xA0\x80").width, 3 * replacement);
}

}  // namespace
}  // namespace glintex
