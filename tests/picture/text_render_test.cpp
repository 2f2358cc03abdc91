// Drawing text: where the ink goes, its colour, the brush, lines and clipping.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "picture/FontEngine.h"
#include "text_helpers.h"

namespace glintex {
namespace {

using testing_text::Draw;
using testing_text::InkAmount;
using testing_text::InkBounds;
using testing_text::MakeFont;
using testing_text::Measure;

// The background that ink is measured against.
constexpr Color kWhite = 0xFFFFFF;

// Edges are inclusive; right and bottom are exclusive on both rectangles, so comparing them
// directly is exact.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(TextOut, InkStaysInsideTheExtentWithTheTopLeftAtThePosition) {
  std::vector<Font> fonts = {MakeFont("MS Sans Serif", -11), MakeFont("DejaVu Sans", -16, true),
                             MakeFont("DejaVu Serif", 25), MakeFont("DejaVu Math TeX Gyre", -16, true)};
  Font lined = MakeFont("DejaVu Sans", -16);
  lined.underline = true;
  lined.strikeOut = true;
  // The underlined, struck-out font checks that the lines stay within the extent too.
  fonts.push_back(lined);
  for (const Font& font : fonts) {
    const std::string text = "Products Glyph";
    const Size extent = Measure(font, text);
    const Rect ink = InkBounds(Draw(font, text, 300, 120, 7, 5), kWhite);
    EXPECT_NE(ink, Rect{}) << font.name;
    // The ink box must lie in the rectangle of the text's extent, placed at the draw position (7,
    // 5).
    EXPECT_TRUE(Inside(ink, {7, 5, 7 + extent.width, 5 + extent.height}))
        << font.name << " ink " << ink.left << "," << ink.top << "-" << ink.right << ","
        << ink.bottom << " extent " << extent.width << "x" << extent.height;
  }
}

// Coverage is read from white-on-black text (there the blend gives the
// coverage itself), then the same text on a patterned background must follow
// dst + (colour - dst) * coverage / 255 exactly, truncating toward zero, and
// keep every pixel without coverage.
TEST(TextOut, BlendsTheFontColourByCoverageOverAClearBackground) {
  Font font = MakeFont("DejaVu Sans", -40, true);
  font.color = kWhite;
  // With white text on black, every channel becomes 0 + (255 - 0) * c / 255 = c. So the red
  // channel of this picture is the coverage of each pixel.
  const Bitmap coverage = Draw(font, "Wag", 120, 60, 3, 4, 0x000000);

  Bitmap background(120, 60);
  for (int y = 0; y < 60; ++y) {
    // Each channel varies across the picture (red 0..238, green 255 down to 19), so the blend is
    // checked against many different background values.
    for (int x = 0; x < 120; ++x) background.SetPixel(x, y, MakeColor(x * 2, 255 - y * 4, 90));
  }
  font.color = MakeColor(10, 240, 128);
  Bitmap drawn = background;
  Canvas canvas(drawn);
  canvas.font = font;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(3, 4, "Wag");

  int full = 0;
  int partial = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 120; ++x) {
      const int c = RedOf(coverage.Pixel(x, y));
      const Color bg = background.Pixel(x, y);
      // Integer division truncates toward zero. For d = 200, s = 10, c = 128: 200 + (-190 * 128) /
      // 255 = 200 - 95 = 105.
      const auto blend = [&](int d, int s) { return d + (s - d) * c / 255; };
      const Color expected = MakeColor(blend(RedOf(bg), 10), blend(GreenOf(bg), 240),
                                       blend(BlueOf(bg), 128));
      // ASSERT stops at the first wrong pixel instead of reporting thousands.
      ASSERT_EQ(drawn.Pixel(x, y), expected) << "at " << x << "," << y << " coverage " << c;
      full += c == 255;
      partial += c > 0 && c < 255;
    }
  }
  EXPECT_GT(full, 50);     // solid strokes take the font colour itself
  EXPECT_GT(partial, 20);  // and their edges are antialiased
}

TEST(TextOut, SolidBrushFillsTheExtentBeforeTheText) {
  Font font = MakeFont("MS Sans Serif", -16);
  font.color = MakeColor(255, 0, 0);
  Bitmap b(120, 40, MakeColor(0, 0, 255));
  Canvas canvas(b);
  canvas.font = font;
  // The brush colour is pure green and the font colour pure red.
  canvas.brush = {MakeColor(0, 255, 0), BrushStyle::Solid};
  canvas.TextOut(9, 6, "Products");
  const Size extent = canvas.TextExtent("Products");
  int red = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const Color p = b.Pixel(x, y);
      if (x >= 9 && x < 9 + extent.width && y >= 6 && y < 6 + extent.height) {
        // Every pixel is green blended toward red: no blue background left.
        EXPECT_EQ(RedOf(p) + GreenOf(p), 255) << x << "," << y;
        EXPECT_EQ(BlueOf(p), 0) << x << "," << y;
        red += p == MakeColor(255, 0, 0);
      } else {
        // The solid fill covers exactly the extent; the blue background outside it stays
        // untouched.
        ASSERT_EQ(p, MakeColor(0, 0, 255)) << "outside the extent at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(red, 0);
}

TEST(TextOut, BoldCarriesMoreInkThanRegular) {
  for (const char* name : {"DejaVu Sans", "DejaVu Math TeX Gyre"}) {  // real and synthetic bold
    const long long regular = InkAmount(Draw(MakeFont(name, -16), "Products", 120, 70, 2, 2));
    const long long bold = InkAmount(Draw(MakeFont(name, -16, true), "Products", 120, 70, 2, 2));
    // Bold must carry at least 10% more ink (regular * 11 / 10).
    EXPECT_GT(bold, regular * 11 / 10) << name;
  }
}

// Horizontal centre of the ink in rows [top, bottom).
double InkCentre(const Bitmap& b, int top, int bottom) {
  // Each pixel counts with weight 255 - red, so darker ink pulls the centre harder. Rows without
  // ink give 0 rather than dividing by zero.
  double weighted = 0;
  double total = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const int ink = 255 - RedOf(b.Pixel(x, y));
      weighted += static_cast<double>(ink) * x;
      total += ink;
    }
  }
  return total > 0 ? weighted / total : 0;
}

TEST(TextOut, SyntheticItalicLeansTheUprightFace) {
  const std::string name = "DejaVu Math TeX Gyre";
  // The test is skipped when asking for the family resolves to a different one.
  if (FontEngine::Shared().Resolve(name, false, true).family != name) {
    GTEST_SKIP() << name << " is not installed";
  }
  const auto lean = [&](bool italic) {
    const Bitmap b = Draw(MakeFont(name, -48, false, italic), "l", 80, 200, 20, 0);
    const Rect ink = InkBounds(b, kWhite);
    // The top third is compared with the bottom third of the ink box. For a 36-row ink box, these
    // are rows top..top+12 and bottom-12..bottom.
    const int third = ink.Height() / 3;
    // A face leaning to the right puts its top further right than its bottom, giving a positive
    // difference.
    return InkCentre(b, ink.top, ink.top + third) - InkCentre(b, ink.bottom - third, ink.bottom);
  };
  EXPECT_LT(std::abs(lean(false)), 1.0);
  EXPECT_GT(lean(true), 3.0);  // about tan(12 degrees) of two thirds of the letter
}

// Rows that are the font colour across the whole extent.
std::vector<int> FullWidthRows(const Bitmap& b, int left, int width, Color c) {
  // A row counts only if every pixel in [left, left + width) equals `c`. The inner loop stops at
  // the first mismatch.
  std::vector<int> rows;
  for (int y = 0; y < b.Height(); ++y) {
    bool full = true;
    for (int x = left; x < left + width && full; ++x) full = b.Pixel(x, y) == c;
    if (full) rows.push_back(y);
  }
  return rows;
}

TEST(TextOut, UnderlineAndStrikeOutAreLinesAcrossTheExtent) {
  for (int height : {-11, -16, -40}) {
    Font font = MakeFont("DejaVu Sans", height);
    // The ascent places the baseline at y + ascent in each case.
    const int ascent = FontEngine::Shared().ForFont(font)->Metrics().ascent;
    const Size extent = Measure(font, "Abc def");
    const int x = 4;
    const int y = 3;
    // Plain text must have no full-width row, so rows found below come from the lines alone.
    EXPECT_TRUE(FullWidthRows(Draw(font, "Abc def", 200, 80, x, y), x, extent.width, 0).empty());

    font.underline = true;
    const std::vector<int> under = FullWidthRows(Draw(font, "Abc def", 200, 80, x, y), x, extent.width, 0);
    ASSERT_FALSE(under.empty()) << height;
    EXPECT_GE(under.front(), y + ascent);
    // The underline sits at or below the baseline and inside the cell.
    EXPECT_LT(under.back(), y + extent.height);

    font.underline = false;
    font.strikeOut = true;
    const std::vector<int> strike = FullWidthRows(Draw(font, "Abc def", 200, 80, x, y), x, extent.width, 0);
    ASSERT_FALSE(strike.empty()) << height;
    EXPECT_GE(strike.front(), y + ascent / 3);
    // The strike-out sits between a third of the ascent and the baseline.
    EXPECT_LT(strike.back(), y + ascent);
  }
}

// A small picture must show exactly the window of the same text drawn on a
// large one; nothing may be written outside it (the sanitizer build checks).
TEST(TextOut, ClipsAtEveryEdgeExactly) {
  constexpr int kW = 40;
  constexpr int kH = 14;
  constexpr int kMargin = 200;
  Font font = MakeFont("DejaVu Sans", -16, true, true);
  font.underline = true;
  font.strikeOut = true;
  font.color = MakeColor(200, 30, 60);
  // The text includes é and an invalid byte, so replacement and accented glyphs are clipped as
  // well.
  const std::string text = "Products \xC3\xA9\xFF";
  const Point positions[] = {{-20, -5}, {-5, -20}, {25, 3}, {3, 6},  {-60, 9},
                             {30, -12}, {-3, -3},  {38, 12}, {-200, 0}, {0, 100}};
  for (BrushStyle style : {BrushStyle::Clear, BrushStyle::Solid}) {
    for (const Point& at : positions) {
      Bitmap big(kW + 2 * kMargin, kH + 2 * kMargin, 0x808080);
      Canvas bigCanvas(big);
      bigCanvas.font = font;
      bigCanvas.brush = {MakeColor(0, 90, 0), style};
      // The large picture draws the same text shifted by kMargin, so the window at (kMargin,
      // kMargin) lines up with the small picture.
      bigCanvas.TextOut(at.x + kMargin, at.y + kMargin, text);

      Bitmap small(kW, kH, 0x808080);
      Canvas smallCanvas(small);
      smallCanvas.font = font;
      // The same brush is used, so each position is checked with both the clear and the solid
      // style.
      smallCanvas.brush = bigCanvas.brush;
      smallCanvas.TextOut(at.x, at.y, text);
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          ASSERT_EQ(small.Pixel(x, y), big.Pixel(x + kMargin, y + kMargin))
              << "text at " << at.x << "," << at.y << " pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST(TextOut, FarOffPositionsAndEmptyPicturesDrawNothing) {
  const Font font = MakeFont("DejaVu Sans", -16);
  for (const Point& at : {Point{INT_MAX, 0}, Point{INT_MIN, 0}, Point{0, INT_MAX},
                          Point{0, INT_MIN}, Point{INT_MAX - 5, INT_MAX - 5}}) {
    Bitmap b(30, 20, kWhite);
    Canvas c(b);
    c.font = font;
    c.TextOut(at.x, at.y, "Products");
    EXPECT_EQ(InkBounds(b, kWhite), Rect{});
  }
  Bitmap empty;
  Canvas c(empty);
  // A picture with no pixels has no expectation: the call only has to return.
  c.TextOut(0, 0, "Products");
}

TEST(TextOut, ReusesOpenedFacesForTheSameCaption) {
  const Font font = MakeFont("MS Sans Serif", -16);
  Draw(font, "Products", 100, 25, 5, 3);
  // The counter is read after the first draw, so opening this font is already counted. A second
  // draw and another size of the same family must open no face.
  const auto opens = FontEngine::Shared().FaceOpens();
  const Bitmap again = Draw(font, "Products", 100, 25, 5, 3);
  Draw(MakeFont("MS Sans Serif", -11), "Products", 100, 25, 5, 3);
  EXPECT_EQ(FontEngine::Shared().FaceOpens(), opens);
  EXPECT_EQ(Draw(font, "Products", 100, 25, 5, 3), again);  // and draws the same pixels
}

TEST(TextOut, InvalidUtf8DrawsReplacementCharacters) {
  const Font font = MakeFont("DejaVu Sans", -16);
  // A lone 0xFF byte must draw exactly as U+FFFD.
  EXPECT_EQ(Draw(font, "a\xFF" "b", 80, 25, 2, 2), Draw(font, "a\xEF\xBF\xBD" "b", 80, 25, 2, 2));
  // These are a lone lead byte, a cut three-byte sequence, a value above U+10FFFF, stray
  // continuation bytes and an encoded surrogate. Each must still draw visible ink.
  for (const char* bytes : {"\xC3", "\xE2\x82", "\xF4\x90\x80\x80", "\x80\x80\x80", "\xED\xA0\x80"}) {
    EXPECT_NE(InkBounds(Draw(font, bytes, 80, 25, 2, 2), kWhite), Rect{});
  }
}

}  // namespace
}  // namespace glintex
