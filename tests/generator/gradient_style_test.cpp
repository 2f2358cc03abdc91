#include "generator/GradientStyle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace glintex {
namespace {

using GS = GradientStyle;

TEST(GradientStyleList, HoldsTheThirteenEntriesInListOrder) {
  const struct {
    const char* text;
    GS style;
  } expected[] = {
      {"Linear Vertical", GS::gsLinearV},       {"Linear Horizontal", GS::gsLinearH},
      {"Diamond", GS::gsDiamond},               {"Butterfly", GS::gsButterfly},
      {"Radial Rect", GS::gsRadialRect},        {"Diagonal Forward", GS::gsDiagonalLF},
      {"Diagonal Backward", GS::gsDiagonalLB},  {"Reflected Horizontal", GS::gsReflectedH},
      {"Reflected Vertical", GS::gsReflectedV}, {"Arrow Left", GS::gsArrowL},
      {"Arrow Right", GS::gsArrowR},            {"Arrow Down", GS::gsArrowD},
      {"Arrow Up", GS::gsArrowU},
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
  EXPECT_EQ(seen.size(), 13u);
  EXPECT_EQ(GradientStyleAt(-1), std::nullopt);
  EXPECT_EQ(GradientStyleAt(13), std::nullopt);
}

TEST(GradientStyleList, FindsByTextIgnoringCaseOrByIndex) {
  const struct {
    std::string query;
    std::optional<GS> found;
  } cases[] = {
      {"Arrow Down", GS::gsArrowD},
      {"arrow up", GS::gsArrowU},
      {"DIAGONAL BACKWARD", GS::gsDiagonalLB},
      {"rAdIaL rEcT", GS::gsRadialRect},
      {"0", GS::gsLinearV},
      {"11", GS::gsArrowD},
      {"12", GS::gsArrowU},
      {"011", GS::gsArrowD},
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
