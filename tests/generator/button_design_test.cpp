// A generator template's design kept in its PNG, read back, refused in its
// damaged forms, and the button painted again at 2x and 3x from it.
#include "generator/ButtonDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generator/Gradient.h"
#include "picture/PictureFile.h"
#include "picture/PngTextChunk.h"

namespace glintex {
namespace {

PaintButtonSettings Rounded() {
  PaintButtonSettings s;
  s.width = 88;
  s.height = 31;
  s.background = MakeColor(250, 240, 230);
  s.begin = MakeColor(234, 243, 251);
  s.end = MakeColor(47, 109, 181);
  s.styleIndex = 7;
  s.shift = 20;
  s.reverse = true;
  s.antialias = true;
  s.borderWidth = 2;
  s.borderColor = MakeColor(31, 78, 140);
  s.cornerX = 6;
  s.cornerY = 2;
  return s;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ButtonDesign, TextRoundTripsEverySetting) {
  const PaintButtonSettings s = Rounded();
  const std::string text = FormatButtonDesign(s);
  EXPECT_NE(text.find("style=Reflected Horizontal"), std::string::npos) << text;
  EXPECT_NE(text.find("begin=#EAF3FB"), std::string::npos) << text;
  EXPECT_EQ(ParseButtonDesign(text), s);

  PaintButtonSettings noStyle = s;
  noStyle.styleIndex.reset();
  PaintButtonSettings expected = s;
  expected.styleIndex = 3;  // the style in use is written for a settings without one
  EXPECT_EQ(ParseButtonDesign(FormatButtonDesign(noStyle, 3)), expected);
}

TEST(ButtonDesign, DamagedOrHostileTextsGiveNoDesign) {
  const std::string good = FormatButtonDesign(Rounded());
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"other first line", Replaced(good, "design 1", "design 2")},
      {"only the first line", "Glintex button design 1"},
      {"missing key", Replaced(good, "\nshift=20", "")},
      {"repeated key", good + "\nshift=20"},
      {"unknown key", good + "\nglow=1"},
      {"line without =", good + "\nshift"},
      {"trailing newline", good + "\n"},
      {"width too large", Replaced(good, "width=88", "width=201")},
      {"width zero", Replaced(good, "width=88", "width=0")},
      {"negative border", Replaced(good, "border=2", "border=-1")},
      {"number with spaces", Replaced(good, "height=31", "height= 31")},
      {"huge number", Replaced(good, "height=31", "height=99999999999")},
      {"corner too large", Replaced(good, "corner-x=6", "corner-x=13")},
      {"unknown style", Replaced(good, "Reflected Horizontal", "Spiral")},
      {"colour without #", Replaced(good, "#EAF3FB", "EAF3FB0")},
      {"colour not hex", Replaced(good, "#EAF3FB", "#EAF3FG")},
      {"colour too short", Replaced(good, "#EAF3FB", "#EAF")},
      {"flag not 0 or 1", Replaced(good, "reverse=1", "reverse=yes")},
      {"zero byte inside", Replaced(good, "shift=20", std::string("shift=2\0", 8))},
      {"too long", good + std::string(kMaxPngTextBytes, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseButtonDesign(c.text), std::nullopt) << c.what;
}

TEST(ButtonDesign, TemplateFileCarriesItsDesignAndTheRightTransparentColour) {
  Gradient gradient;
  // Rounded: the background outside the corners is the transparent colour.
  const PaintButtonSettings rounded = Rounded();
  const std::string png = EncodeButtonTemplate(PaintButton(rounded, gradient), rounded);
  EXPECT_EQ(ReadButtonDesign(png), rounded);
  const Bitmap read = DecodePicture(png);
  ASSERT_TRUE(read.HasFixedTransparentColor());
  EXPECT_EQ(read.TransparentColor(), rounded.background);

  // Square corners: every pixel is the button's, so nothing is transparent,
  // not even a border or a gradient row of the background's colour.
  PaintButtonSettings square = Rounded();
  square.cornerX = 0;
  square.cornerY = 0;
  square.borderColor = square.background;
  const Bitmap squareRead = DecodePicture(EncodeButtonTemplate(PaintButton(square, gradient), square));
  EXPECT_FALSE(squareRead.HasFixedTransparentColor());
  EXPECT_EQ(ButtonTemplateTransparentColor(square), std::nullopt);

  // A chunk that does not parse leaves a plain picture.
  const std::string hostile =
      WithPngTextChunk(png, kButtonDesignKeyword, Replaced(FormatButtonDesign(rounded), "width=88", "width=9999"));
  EXPECT_EQ(ReadButtonDesign(hostile), std::nullopt);
  EXPECT_EQ(DecodePicture(hostile), read);
}

// Thickness of the run of `colour` from the left edge along row y, after
// skipping pixels that differ from it.
int BorderRunAt(const Bitmap& b, int y, Color colour) {
  int x = 0;
  while (x < b.Width() && b.Pixel(x, y) != colour) ++x;
  int run = 0;
  while (x + run < b.Width() && b.Pixel(x + run, y) == colour) ++run;
  return run;
}

TEST(ButtonDesign, DenserPicturesScaleSizeBorderAndCorners) {
  PaintButtonSettings s = Rounded();
  s.antialias = false;  // exact colours, so the border can be measured
  s.borderWidth = 3;
  s.cornerX = 10;  // corners 44 x 15 pixels at 1x: large enough to measure their area
  s.cornerY = 2;
  Gradient gradient;
  PaintButtonScratch scratch;
  std::size_t outsideAt1 = 0;
  for (const int d : {1, 2, 3}) {
    SCOPED_TRACE("density " + std::to_string(d));
    const Bitmap p = PaintButtonAt(s, d, gradient, scratch);
    ASSERT_EQ(p.Width(), 88 * d);
    ASSERT_EQ(p.Height(), 31 * d);
    // The border across the middle row is d times as thick.
    EXPECT_EQ(BorderRunAt(p, p.Height() / 2, s.borderColor), 3 * d);
    // The corners: the background at the very corner, the area outside the
    // corners d * d times as large. Measured without the border: a wide pen
    // is centred on the edge in the corner mask, and the half of it that
    // reaches outside rounds to whole pixels differently at each width.
    EXPECT_EQ(p.Pixel(0, 0), s.background);
    EXPECT_EQ(p.Pixel(p.Width() - 1, p.Height() - 1), s.background);
    PaintButtonSettings noBorder = s;
    noBorder.borderWidth = 0;
    PaintButtonAt(noBorder, d, gradient, scratch);
    const std::vector<std::uint8_t> outside = OutsideCorners(scratch);
    ASSERT_EQ(outside.size(), static_cast<std::size_t>(p.Width() * p.Height()));
    const auto count = static_cast<std::size_t>(std::count(outside.begin(), outside.end(), 1));
    if (d == 1) {
      outsideAt1 = count;
      ASSERT_GT(count, 100u);
    } else {
      EXPECT_NEAR(static_cast<double>(count) / static_cast<double>(outsideAt1 * d * d), 1.0, 0.05)
          << count << " outside at this density, " << outsideAt1 << " at 1x";
    }
    EXPECT_EQ(outside[0], 1);
    EXPECT_EQ(outside[static_cast<std::size_t>(p.Height() / 2 * p.Width() + p.Width() / 2)], 0);
  }
  EXPECT_EQ(PaintButtonAt(s, 1, gradient, scratch), PaintButton(s, gradient));
  EXPECT_THROW(PaintButtonAt(s, 4, gradient, scratch), std::invalid_argument);
  EXPECT_THROW(PaintButtonAt(s, 0, gradient, scratch), std::invalid_argument);
}

}  // namespace
}  // namespace glintex
