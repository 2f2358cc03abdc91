/*
 * Tests the thirteen-entry gradient style list, checking its display text and order and the
 * lookups between index, style and text. It also tests FindGradientStyle, which accepts either a
 * whole entry name in any letter case or a decimal index into the list.
 */
#include "generator/GradientStyle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace glintex {
namespace {

using GS = GradientStyle;

// The expected table fixes both the order and the wording, because GradientStyleAt and
// GradientStyleIndex go by list position; reordering kGradientStyleList changes what every index
// means.
TEST(GradientStyleList, HoldsTheThirteenEntriesInListOrder) {
  const struct {
    const char* text;
    GS style;
  } expected[] = {
      {"Linear Vertical", GS::LinearVertical},       {"Linear Horizontal", GS::LinearHorizontal},
      {"Diamond", GS::Diamond},               {"Butterfly", GS::Butterfly},
      {"Radial Rect", GS::RadialRectangle},        {"Diagonal Forward", GS::DiagonalForward},
      {"Diagonal Backward", GS::DiagonalBackward},  {"Reflected Horizontal", GS::ReflectedHorizontal},
      {"Reflected Vertical", GS::ReflectedVertical}, {"Arrow Left", GS::ArrowLeft},
      {"Arrow Right", GS::ArrowRight},            {"Arrow Down", GS::ArrowDown},
      {"Arrow Up", GS::ArrowUp},
  };
  ASSERT_EQ(kGradientStyleList.size(), std::size(expected));
  std::set<GS> seen;
  for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kGradientStyleList[i].text, expected[i].text);
    EXPECT_EQ(GradientStyleAt(i), expected[i].style);
    EXPECT_EQ(GradientStyleIndex(expected[i].style), i);
    EXPECT_EQ(GradientStyleText(expected[i].style), expected[i].text);
    seen.insert(expected[i].style);
  }
  // Thirteen distinct styles means no style appears twice, so GradientStyleIndex maps each style
  // back to a single position.
  EXPECT_EQ(seen.size(), 13u);
  // Indices just outside 0..12 on either side give no style rather than wrapping or clamping.
  EXPECT_EQ(GradientStyleAt(-1), std::nullopt);
  EXPECT_EQ(GradientStyleAt(13), std::nullopt);
}

// Names must match whole once case is ignored, so a prefix or a trailing space finds nothing.
// Digit strings are read as indices, with leading zeros allowed ("011" is 11). A sign, trailing
// letters, 13 or a 23-digit number all fail, as does the empty string.
TEST(GradientStyleList, FindsByTextIgnoringCaseOrByIndex) {
  const struct {
    std::string query;
    std::optional<GS> found;
  } cases[] = {
      {"Arrow Down", GS::ArrowDown},
      {"arrow up", GS::ArrowUp},
      {"DIAGONAL BACKWARD", GS::DiagonalBackward},
      {"rAdIaL rEcT", GS::RadialRectangle},
      {"0", GS::LinearVertical},
      {"11", GS::ArrowDown},
      {"12", GS::ArrowUp},
      {"011", GS::ArrowDown},
      {"13", std::nullopt},
      {"-1", std::nullopt},
      {"+3", std::nullopt},
      {"3x", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"Linear", std::nullopt},
      {"Arrow Down ", std::nullopt},
      {"Radial Centre", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("query \"" + c.query + "\"");
    EXPECT_EQ(FindGradientStyle(c.query), c.found);
  }
}

}  // namespace
}  // namespace glintex
