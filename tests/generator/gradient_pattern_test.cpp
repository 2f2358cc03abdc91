/*
 * Checks MakeGradientPattern for every gradient style against hand-worked expectations. The ramp
 * used has a red channel equal to the entry index, so a pixel's red value tells which ramp entry a
 * style's formula chose. The tests cover each style's bitmap size (which must agree with
 * GradientPatternSize), chosen pixels, minimum entry, mirror symmetries, and the mirror and
 * transpose relations between the arrow and diagonal styles. A last check shows that a ramp with
 * equal ends makes every style flat.
 */
#include "generator/GradientPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace glintex {
namespace {

using GS = GradientStyle;

// Red is the entry's index and green its complement, so every entry is a
// different colour and a swapped channel shows.
const GradientRamp& IndexRamp() {
  // A function-local static, built on first use and shared by every test here, so the 256-entry
  // ramp is made once.
  static const GradientRamp ramp(MakeColor(0, 255, 10), MakeColor(255, 0, 10), 0, false);
  return ramp;
}

// Copies the style's text into a std::string for SCOPED_TRACE and failure messages.
std::string Name(GS style) { return std::string(GradientStyleText(style)); }

// The painted bitmap and GradientPatternSize must agree, so code that sizes a pattern before
// painting it gets the same numbers.
TEST(GradientPattern, EachStyleHasItsSize) {
  const struct {
    GS style;
    int w, h;
  } cases[] = {
      {GS::LinearVertical, 1, 256},      {GS::LinearHorizontal, 256, 1},      {GS::Diamond, 256, 256},
      {GS::Butterfly, 256, 256},  {GS::RadialRectangle, 512, 512}, {GS::DiagonalForward, 128, 129},
      {GS::DiagonalBackward, 128, 129}, {GS::ReflectedHorizontal, 1, 512},   {GS::ReflectedVertical, 512, 1},
      {GS::ArrowLeft, 129, 256},     {GS::ArrowRight, 129, 256},     {GS::ArrowUp, 256, 129},
      {GS::ArrowDown, 256, 129},
  };
  // Makes a style added to kGradientStyleList without a row here fail the test, rather than go
  // unchecked.
  ASSERT_EQ(std::size(cases), kGradientStyleList.size());
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.style));
    const Bitmap pattern = MakeGradientPattern(IndexRamp(), c.style);
    EXPECT_EQ(pattern.Width(), c.w);
    EXPECT_EQ(pattern.Height(), c.h);
    EXPECT_EQ(GradientPatternSize(c.style).width, c.w);
    EXPECT_EQ(GradientPatternSize(c.style).height, c.h);
  }
}

// Pixels worked out by hand from each style's index formula.
TEST(GradientPattern, PixelsTakeTheEntryOfTheirStyleFormula) {
  // Worked examples: DiagonalForward (5, 90) is 5 + 90 = 95; RadialRectangle (300, 450) is the
  // smallest of 300, 211, 450 and 61, so 61; ReflectedHorizontal y = 300 is 300 - 256 = 44.
  const struct {
    GS style;
    int x, y, index;
  } cases[] = {
      {GS::LinearVertical, 0, 0, 0},       {GS::LinearVertical, 0, 100, 100},    {GS::LinearVertical, 0, 255, 255},
      {GS::LinearHorizontal, 0, 0, 0},       {GS::LinearHorizontal, 37, 0, 37},      {GS::LinearHorizontal, 255, 0, 255},
      // 1 + u + v
      {GS::Diamond, 127, 127, 1},   {GS::Diamond, 128, 128, 1},    {GS::Diamond, 0, 0, 255},
      {GS::Diamond, 255, 255, 255}, {GS::Diamond, 0, 127, 128},    {GS::Diamond, 200, 10, 190},
      // 128 + v - u, 127 + v - u in the lower-left quarter
      {GS::Butterfly, 128, 127, 128}, {GS::Butterfly, 127, 127, 128},
      {GS::Butterfly, 127, 128, 127}, {GS::Butterfly, 0, 127, 1},
      {GS::Butterfly, 0, 128, 0},     {GS::Butterfly, 255, 128, 1},
      {GS::Butterfly, 127, 0, 255},   {GS::Butterfly, 128, 255, 255},
      {GS::Butterfly, 127, 255, 254}, {GS::Butterfly, 0, 255, 127},
      // smallest of x, 511 - x, y, 511 - y
      {GS::RadialRectangle, 0, 0, 0},      {GS::RadialRectangle, 255, 255, 255},
      {GS::RadialRectangle, 256, 256, 255}, {GS::RadialRectangle, 511, 300, 0},
      {GS::RadialRectangle, 100, 300, 100}, {GS::RadialRectangle, 300, 450, 61},
      // x + y
      {GS::DiagonalForward, 0, 0, 0},      {GS::DiagonalForward, 127, 0, 127},
      {GS::DiagonalForward, 5, 90, 95},    {GS::DiagonalForward, 127, 128, 255},
      // 127 + y - x
      {GS::DiagonalBackward, 127, 0, 0},    {GS::DiagonalBackward, 0, 0, 127},
      {GS::DiagonalBackward, 10, 20, 137},  {GS::DiagonalBackward, 0, 128, 255},
      // reflected about the middle of 512
      {GS::ReflectedHorizontal, 0, 0, 255},    {GS::ReflectedHorizontal, 0, 100, 155},
      {GS::ReflectedHorizontal, 0, 255, 0},    {GS::ReflectedHorizontal, 0, 256, 0},
      {GS::ReflectedHorizontal, 0, 300, 44},   {GS::ReflectedHorizontal, 0, 511, 255},
      {GS::ReflectedVertical, 0, 0, 255},    {GS::ReflectedVertical, 100, 0, 155},
      {GS::ReflectedVertical, 255, 0, 0},    {GS::ReflectedVertical, 256, 0, 0},
      {GS::ReflectedVertical, 300, 0, 44},   {GS::ReflectedVertical, 511, 0, 255},
      // 128 + v - x
      {GS::ArrowLeft, 128, 127, 0},      {GS::ArrowLeft, 128, 128, 0},
      {GS::ArrowLeft, 128, 0, 127},      {GS::ArrowLeft, 0, 127, 128},
      {GS::ArrowLeft, 0, 0, 255},        {GS::ArrowLeft, 60, 200, 140},
      // x + v
      {GS::ArrowRight, 0, 127, 0},        {GS::ArrowRight, 0, 0, 127},
      {GS::ArrowRight, 128, 255, 255},    {GS::ArrowRight, 60, 200, 132},
      // 128 + u - y
      {GS::ArrowUp, 127, 128, 0},      {GS::ArrowUp, 128, 128, 0},
      {GS::ArrowUp, 127, 0, 128},      {GS::ArrowUp, 255, 0, 255},
      {GS::ArrowUp, 200, 60, 140},
      // y + u
      {GS::ArrowDown, 127, 0, 0},        {GS::ArrowDown, 128, 0, 0},
      {GS::ArrowDown, 0, 128, 255},      {GS::ArrowDown, 200, 60, 132},
  };
  for (const auto& c : cases) {
    const Bitmap pattern = MakeGradientPattern(IndexRamp(), c.style);
    // On a mismatch, RedOf gives the entry actually held, since red equals the index in IndexRamp.
    EXPECT_EQ(pattern.Pixel(c.x, c.y), IndexRamp().Entry(c.index))
        << Name(c.style) << " at (" << c.x << ", " << c.y << ") should hold entry " << c.index
        << ", holds entry " << RedOf(pattern.Pixel(c.x, c.y));
  }
}

// Scans all 256 x 256 pixels for the smallest red value. Expecting exactly 1 checks both that
// entry 0 never appears and that entry 1 does, at the centre where 1 + u + v is smallest.
TEST(GradientPattern, DiamondNeverUsesEntryZero) {
  const Bitmap pattern = MakeGradientPattern(IndexRamp(), GS::Diamond);
  int lowest = 255;
  for (int y = 0; y < pattern.Height(); ++y)
    for (int x = 0; x < pattern.Width(); ++x) lowest = std::min(lowest, RedOf(pattern.Pixel(x, y)));
  EXPECT_EQ(lowest, 1);
}

// Mirror axes of the symmetric styles: left-right and/or top-bottom, and the
// main diagonal for the square ones whose formula is symmetric in x and y.
TEST(GradientPattern, SymmetricStylesAreSymmetric) {
  // The flags pick which mirror tests apply to each style; styles with no mirror axis, such as
  // Butterfly and the diagonals, are left out.
  const struct {
    GS style;
    bool leftRight, topBottom, diagonal;
  } cases[] = {
      {GS::Diamond, true, true, true},    {GS::RadialRectangle, true, true, true},
      {GS::ReflectedHorizontal, false, true, false}, {GS::ReflectedVertical, true, false, false},
      {GS::ArrowLeft, false, true, false},   {GS::ArrowRight, false, true, false},
      {GS::ArrowUp, true, false, false},   {GS::ArrowDown, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.style));
    const Bitmap p = MakeGradientPattern(IndexRamp(), c.style);
    const int w = p.Width();
    const int h = p.Height();
    // The loops stop after three faults, so one broken style reports a few pixels instead of up to
    // 512 x 512 failures.
    int faults = 0;
    for (int y = 0; y < h && faults < 3; ++y) {
      for (int x = 0; x < w && faults < 3; ++x) {
        const Color here = p.Pixel(x, y);
        if (c.leftRight && p.Pixel(w - 1 - x, y) != here) {
          ADD_FAILURE() << "left-right at (" << x << ", " << y << ")";
          ++faults;
        }
        if (c.topBottom && p.Pixel(x, h - 1 - y) != here) {
          ADD_FAILURE() << "top-bottom at (" << x << ", " << y << ")";
          ++faults;
        }
        // Pixel(y, x) stays inside the bitmap only for square patterns, which is why only Diamond
        // and RadialRectangle set this flag.
        if (c.diagonal && p.Pixel(y, x) != here) {
          ADD_FAILURE() << "diagonal at (" << x << ", " << y << ")";
          ++faults;
        }
      }
    }
  }
}

TEST(GradientPattern, ArrowsAndDiagonalsMirrorEachOther) {
  const Bitmap left = MakeGradientPattern(IndexRamp(), GS::ArrowLeft);
  const Bitmap right = MakeGradientPattern(IndexRamp(), GS::ArrowRight);
  const Bitmap up = MakeGradientPattern(IndexRamp(), GS::ArrowUp);
  const Bitmap down = MakeGradientPattern(IndexRamp(), GS::ArrowDown);
  const Bitmap forward = MakeGradientPattern(IndexRamp(), GS::DiagonalForward);
  const Bitmap backward = MakeGradientPattern(IndexRamp(), GS::DiagonalBackward);
  // The loop covers the 129 x 256 size of ArrowLeft and ArrowRight; with x and y swapped it also
  // covers the 256 x 129 of ArrowUp and ArrowDown. ASSERT stops at the first mismatch.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 129; ++x) {
      // Right is left mirrored; down is right transposed; up is left transposed.
      ASSERT_EQ(right.Pixel(x, y), left.Pixel(128 - x, y)) << x << ", " << y;
      ASSERT_EQ(down.Pixel(y, x), right.Pixel(x, y)) << x << ", " << y;
      ASSERT_EQ(up.Pixel(y, x), left.Pixel(x, y)) << x << ", " << y;
    }
  }
  // The diagonals are 128 x 129, so x mirrors as 127 - x. For example, backward (0, 0) holds 127,
  // and so does forward (127, 0).
  for (int y = 0; y < 129; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(backward.Pixel(x, y), forward.Pixel(127 - x, y)) << x << ", " << y;
}

TEST(GradientPattern, EqualColoursGiveAFlatPatternInEveryStyle) {
  const Color c = MakeColor(40, 90, 220);
  // Both ends are the same colour, so whatever the other two arguments do to the ramp, each of its
  // entries should be c.
  const GradientRamp ramp(c, c, 60, true);
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    SCOPED_TRACE(std::string(entry.text));
    const Bitmap pattern = MakeGradientPattern(ramp, entry.style);
    // Built at the pattern's own size, so the whole-bitmap == compares only pixels.
    const Bitmap flat(pattern.Width(), pattern.Height(), c);
    EXPECT_TRUE(pattern == flat);
  }
}

}  // namespace
}  // namespace glintex
