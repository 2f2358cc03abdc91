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
  static const GradientRamp ramp(MakeColor(0, 255, 10), MakeColor(255, 0, 10), 0, false);
  return ramp;
}

std::string Name(GS style) { return std::string(GradientStyleText(style)); }

TEST(GradientPattern, EachStyleHasItsSize) {
  const struct {
    GS style;
    int w, h;
  } cases[] = {
      {GS::gsLinearV, 1, 256},      {GS::gsLinearH, 256, 1},      {GS::gsDiamond, 256, 256},
      {GS::gsButterfly, 256, 256},  {GS::gsRadialRect, 512, 512}, {GS::gsDiagonalLF, 128, 129},
      {GS::gsDiagonalLB, 128, 129}, {GS::gsReflectedH, 1, 512},   {GS::gsReflectedV, 512, 1},
      {GS::gsArrowL, 129, 256},     {GS::gsArrowR, 129, 256},     {GS::gsArrowU, 256, 129},
      {GS::gsArrowD, 256, 129},
  };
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
  const struct {
    GS style;
    int x, y, index;
  } cases[] = {
      {GS::gsLinearV, 0, 0, 0},       {GS::gsLinearV, 0, 100, 100},    {GS::gsLinearV, 0, 255, 255},
      {GS::gsLinearH, 0, 0, 0},       {GS::gsLinearH, 37, 0, 37},      {GS::gsLinearH, 255, 0, 255},
      // 1 + u + v
      {GS::gsDiamond, 127, 127, 1},   {GS::gsDiamond, 128, 128, 1},    {GS::gsDiamond, 0, 0, 255},
      {GS::gsDiamond, 255, 255, 255}, {GS::gsDiamond, 0, 127, 128},    {GS::gsDiamond, 200, 10, 190},
      // 128 + v - u, 127 + v - u in the lower-left quarter
      {GS::gsButterfly, 128, 127, 128}, {GS::gsButterfly, 127, 127, 128},
      {GS::gsButterfly, 127, 128, 127}, {GS::gsButterfly, 0, 127, 1},
      {GS::gsButterfly, 0, 128, 0},     {GS::gsButterfly, 255, 128, 1},
      {GS::gsButterfly, 127, 0, 255},   {GS::gsButterfly, 128, 255, 255},
      {GS::gsButterfly, 127, 255, 254}, {GS::gsButterfly, 0, 255, 127},
      // smallest of x, 511 - x, y, 511 - y
      {GS::gsRadialRect, 0, 0, 0},      {GS::gsRadialRect, 255, 255, 255},
      {GS::gsRadialRect, 256, 256, 255}, {GS::gsRadialRect, 511, 300, 0},
      {GS::gsRadialRect, 100, 300, 100}, {GS::gsRadialRect, 300, 450, 61},
      // x + y
      {GS::gsDiagonalLF, 0, 0, 0},      {GS::gsDiagonalLF, 127, 0, 127},
      {GS::gsDiagonalLF, 5, 90, 95},    {GS::gsDiagonalLF, 127, 128, 255},
      // 127 + y - x
      {GS::gsDiagonalLB, 127, 0, 0},    {GS::gsDiagonalLB, 0, 0, 127},
      {GS::gsDiagonalLB, 10, 20, 137},  {GS::gsDiagonalLB, 0, 128, 255},
      // reflected about the middle of 512
      {GS::gsReflectedH, 0, 0, 255},    {GS::gsReflectedH, 0, 100, 155},
      {GS::gsReflectedH, 0, 255, 0},    {GS::gsReflectedH, 0, 256, 0},
      {GS::gsReflectedH, 0, 300, 44},   {GS::gsReflectedH, 0, 511, 255},
      {GS::gsReflectedV, 0, 0, 255},    {GS::gsReflectedV, 100, 0, 155},
      {GS::gsReflectedV, 255, 0, 0},    {GS::gsReflectedV, 256, 0, 0},
      {GS::gsReflectedV, 300, 0, 44},   {GS::gsReflectedV, 511, 0, 255},
      // 128 + v - x
      {GS::gsArrowL, 128, 127, 0},      {GS::gsArrowL, 128, 128, 0},
      {GS::gsArrowL, 128, 0, 127},      {GS::gsArrowL, 0, 127, 128},
      {GS::gsArrowL, 0, 0, 255},        {GS::gsArrowL, 60, 200, 140},
      // x + v
      {GS::gsArrowR, 0, 127, 0},        {GS::gsArrowR, 0, 0, 127},
      {GS::gsArrowR, 128, 255, 255},    {GS::gsArrowR, 60, 200, 132},
      // 128 + u - y
      {GS::gsArrowU, 127, 128, 0},      {GS::gsArrowU, 128, 128, 0},
      {GS::gsArrowU, 127, 0, 128},      {GS::gsArrowU, 255, 0, 255},
      {GS::gsArrowU, 200, 60, 140},
      // y + u
      {GS::gsArrowD, 127, 0, 0},        {GS::gsArrowD, 128, 0, 0},
      {GS::gsArrowD, 0, 128, 255},      {GS::gsArrowD, 200, 60, 132},
  };
  for (const auto& c : cases) {
    const Bitmap pattern = MakeGradientPattern(IndexRamp(), c.style);
    EXPECT_EQ(pattern.Pixel(c.x, c.y), IndexRamp().Entry(c.index))
        << Name(c.style) << " at (" << c.x << ", " << c.y << ") should hold entry " << c.index
        << ", holds entry " << RedOf(pattern.Pixel(c.x, c.y));
  }
}

TEST(GradientPattern, DiamondNeverUsesEntryZero) {
  const Bitmap pattern = MakeGradientPattern(IndexRamp(), GS::gsDiamond);
  int lowest = 255;
  for (int y = 0; y < pattern.Height(); ++y)
    for (int x = 0; x < pattern.Width(); ++x) lowest = std::min(lowest, RedOf(pattern.Pixel(x, y)));
  EXPECT_EQ(lowest, 1);
}

// Mirror axes of the symmetric styles: left-right and/or top-bottom, and the
// main diagonal for the square ones whose formula is symmetric in x and y.
TEST(GradientPattern, SymmetricStylesAreSymmetric) {
  const struct {
    GS style;
    bool leftRight, topBottom, diagonal;
  } cases[] = {
      {GS::gsDiamond, true, true, true},    {GS::gsRadialRect, true, true, true},
      {GS::gsReflectedH, false, true, false}, {GS::gsReflectedV, true, false, false},
      {GS::gsArrowL, false, true, false},   {GS::gsArrowR, false, true, false},
      {GS::gsArrowU, true, false, false},   {GS::gsArrowD, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.style));
    const Bitmap p = MakeGradientPattern(IndexRamp(), c.style);
    const int w = p.Width();
    const int h = p.Height();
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
        if (c.diagonal && p.Pixel(y, x) != here) {
          ADD_FAILURE() << "diagonal at (" << x << ", " << y << ")";
          ++faults;
        }
      }
    }
  }
}

TEST(GradientPattern, ArrowsAndDiagonalsMirrorEachOther) {
  const Bitmap left = MakeGradientPattern(IndexRamp(), GS::gsArrowL);
  const Bitmap right = MakeGradientPattern(IndexRamp(), GS::gsArrowR);
  const Bitmap up = MakeGradientPattern(IndexRamp(), GS::gsArrowU);
  const Bitmap down = MakeGradientPattern(IndexRamp(), GS::gsArrowD);
  const Bitmap forward = MakeGradientPattern(IndexRamp(), GS::gsDiagonalLF);
  const Bitmap backward = MakeGradientPattern(IndexRamp(), GS::gsDiagonalLB);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 129; ++x) {
      // Right is left mirrored; down is right transposed; up is left transposed.
      ASSERT_EQ(right.Pixel(x, y), left.Pixel(128 - x, y)) << x << ", " << y;
      ASSERT_EQ(down.Pixel(y, x), right.Pixel(x, y)) << x << ", " << y;
      ASSERT_EQ(up.Pixel(y, x), left.Pixel(x, y)) << x << ", " << y;
    }
  }
  for (int y = 0; y < 129; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(backward.Pixel(x, y), forward.Pixel(127 - x, y)) << x << ", " << y;
}

TEST(GradientPattern, EqualColoursGiveAFlatPatternInEveryStyle) {
  const Color c = MakeColor(40, 90, 220);
  const GradientRamp ramp(c, c, 60, true);
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    SCOPED_TRACE(std::string(entry.text));
    const Bitmap pattern = MakeGradientPattern(ramp, entry.style);
    const Bitmap flat(pattern.Width(), pattern.Height(), c);
    EXPECT_TRUE(pattern == flat);
  }
}

}  // namespace
}  // namespace glintex
