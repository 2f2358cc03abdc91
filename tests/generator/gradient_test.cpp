/*
 * Tests Gradient, which holds two colours, a shift, a reverse flag and a style, and keeps a ramp
 * and a pattern bitmap built from them. Each setter normalises its value and compares it with the
 * current one. Only a real change rebuilds the ramp and pattern at once and raises Version by one.
 * The pattern's size depends on the style alone, and CopyPatternTo replaces a target bitmap with
 * the pattern.
 */
#include "generator/Gradient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "generator/GradientPattern.h"

namespace glintex {
namespace {

using GS = GradientStyle;

// With the linear vertical style the pattern is one column of 256 rows, so row y is ramp entry y.
TEST(Gradient, StartsAsTheGeneratorPageDoes) {
  const Gradient g;
  EXPECT_EQ(g.ColorBegin(), 0xFFFFFFu);
  EXPECT_EQ(g.ColorEnd(), 0xC08000u);
  EXPECT_EQ(g.Shift(), 0);
  EXPECT_FALSE(g.Reverse());
  EXPECT_EQ(g.Style(), GS::LinearVertical);
  // White at the top, blue 0xC08000 at the bottom of a 1 x 256 pattern.
  ASSERT_EQ(g.Pattern().Width(), 1);
  ASSERT_EQ(g.Pattern().Height(), 256);
  EXPECT_EQ(g.Pattern().Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(g.Pattern().Pixel(0, 255), 0xC08000u);
}

TEST(Gradient, WhiteToBlackLinearVerticalShadesRowByRow) {
  Gradient g;
  g.SetColorEnd(0x000000);
  // White to black gives grey 255 - y on row y, one step per row.
  for (int y = 0; y < 256; ++y) ASSERT_EQ(g.Pattern().Pixel(0, y), MakeColor(255 - y, 255 - y, 255 - y));
  g.SetShift(60);
  // Shift 60 moves white toward black: 255 + MulDiv(-255, 60, 100) = 255 - 153 = 102.
  EXPECT_EQ(g.Pattern().Pixel(0, 0), MakeColor(102, 102, 102));
  EXPECT_EQ(g.Pattern().Pixel(0, 255), 0x000000u);
  g.SetReverse(true);  // black first, moved 60 % toward white
  // Reverse swaps the colours before the shift, so black moves toward white: 0 + 153 = 153.
  EXPECT_EQ(g.Pattern().Pixel(0, 0), MakeColor(153, 153, 153));
  EXPECT_EQ(g.Pattern().Pixel(0, 255), 0xFFFFFFu);
}

// Each setter, a value that differs from the current one, and a check that the
// new value reached the pattern.
struct SetterCase {
  const char* name;
  std::function<void(Gradient&)> change;
  std::function<void(Gradient&)> same;
};

// For each setter, an equal value leaves Version alone, and a new value raises it by exactly one.
// The new pattern must then equal one built independently from the getters, so the cached ramp and
// pattern never lag behind the settings.
TEST(Gradient, AChangeRebuildsAtOnceAndTheSameValueDoesNothing) {
  const SetterCase cases[] = {
      {"ColorBegin", [](Gradient& g) { g.SetColorBegin(0x123456); },
       [](Gradient& g) { g.SetColorBegin(g.ColorBegin()); }},
      {"ColorEnd", [](Gradient& g) { g.SetColorEnd(0x000000); },
       [](Gradient& g) { g.SetColorEnd(g.ColorEnd()); }},
      {"Shift", [](Gradient& g) { g.SetShift(60); }, [](Gradient& g) { g.SetShift(g.Shift()); }},
      {"Reverse", [](Gradient& g) { g.SetReverse(true); },
       [](Gradient& g) { g.SetReverse(g.Reverse()); }},
      {"Style", [](Gradient& g) { g.SetStyle(GS::Diamond); },
       [](Gradient& g) { g.SetStyle(g.Style()); }},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Gradient g;
    // Copied before any call, so the comparison after the change sees the old pixels.
    const Bitmap before = g.Pattern();
    const auto v0 = g.Version();

    c.same(g);
    EXPECT_EQ(g.Version(), v0);

    c.change(g);
    EXPECT_EQ(g.Version(), v0 + 1);
    EXPECT_FALSE(g.Pattern() == before);
    // The ramp and pattern are the ones the new settings make.
    const GradientRamp expected(g.ColorBegin(), g.ColorEnd(), g.Shift(), g.Reverse());
    EXPECT_TRUE(g.Pattern() == MakeGradientPattern(expected, g.Style()));
    EXPECT_EQ(g.Ramp().Entry(0), expected.Entry(0));

    // Setting the new value again, or the current value, leaves Version at v0 + 1.
    c.change(g);  // the same value again
    c.same(g);
    EXPECT_EQ(g.Version(), v0 + 1);
  }
}

// Values are normalised before the comparison. Bits above 24 are dropped, so OR-ing 0xFF000000
// onto white is still white and causes no rebuild. Shift clamps to -100..100, so 250 becomes 100,
// and a later 101 clamps to the same 100 and changes nothing.
TEST(Gradient, ValuesAreNormalisedBeforeTheyAreCompared) {
  Gradient g;
  const auto v0 = g.Version();
  g.SetColorBegin(0xFF000000u | g.ColorBegin());  // bits above the colour are dropped
  EXPECT_EQ(g.ColorBegin(), 0xFFFFFFu);
  EXPECT_EQ(g.Version(), v0);

  g.SetShift(250);
  EXPECT_EQ(g.Shift(), 100);
  EXPECT_EQ(g.Version(), v0 + 1);
  g.SetShift(101);  // clamps to the value in force
  EXPECT_EQ(g.Version(), v0 + 1);
  g.SetShift(-300);
  EXPECT_EQ(g.Shift(), -100);
}

TEST(Gradient, StyleChangeReplacesThePatternSize) {
  Gradient g;
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    SCOPED_TRACE(std::string(entry.text));
    g.SetStyle(entry.style);
    const PatternSize size = GradientPatternSize(entry.style);
    EXPECT_EQ(g.Pattern().Width(), size.width);
    EXPECT_EQ(g.Pattern().Height(), size.height);
  }
}

// The 100 x 25 green transparent target is resized to Butterfly's 256 x 256 and comes out
// non-transparent, identical to the pattern.
TEST(Gradient, CopyPatternMakesAnExactCopyInThePatternSize) {
  Gradient g;
  g.SetStyle(GS::Butterfly);
  Bitmap target(100, 25, 0x00FF00);
  target.SetTransparent(true);
  g.CopyPatternTo(target);
  EXPECT_EQ(target.Width(), 256);
  EXPECT_EQ(target.Height(), 256);
  EXPECT_TRUE(target == g.Pattern());
  EXPECT_FALSE(target.Transparent());
}

}  // namespace
}  // namespace glintex
