#include "generator/PaintButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace glintex {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kRed = MakeColor(255, 0, 0);
constexpr Color kGreen = MakeColor(0, 255, 0);
constexpr Color kBlue = MakeColor(0, 0, 255);

Bitmap Paint(const PaintButtonSettings& s) {
  Gradient gradient;
  return PaintButton(s, gradient);
}

// Index of `c` in `ramp`, or -1.
int RampIndex(const GradientRamp& ramp, Color c) {
  for (int i = 0; i < GradientRamp::kSize; ++i) {
    if (ramp.Entry(i) == c) return i;
  }
  return -1;
}

// Columns of row y, from the left, that hold `c` before any other colour.
int RunFromLeft(const Bitmap& b, int y, Color c) {
  int x = 0;
  while (x < b.Width() && b.Pixel(x, y) == c) ++x;
  return x;
}

int RunFromTop(const Bitmap& b, int x, Color c) {
  int y = 0;
  while (y < b.Height() && b.Pixel(x, y) == c) ++y;
  return y;
}

TEST(PaintButton, DefaultsShadeFromWhiteAtTheTopToBlueAtTheBottom) {
  const PaintButtonSettings s;  // 100 x 25, white to 0xC08000, square corners, no border
  const Bitmap p = Paint(s);
  ASSERT_EQ(p.Width(), 100);
  ASSERT_EQ(p.Height(), 25);
  const GradientRamp ramp(s.begin, s.end, 0, false);
  int previous = -1;
  for (int y = 0; y < 25; ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    const Color c = p.Pixel(0, y);
    for (int x = 1; x < 100; ++x) ASSERT_EQ(p.Pixel(x, y), c) << "x " << x;
    // Nearest-pixel sampling of the 256-entry pattern: row y takes an entry
    // within one row's step of y * 256 / 25, never mixed.
    const int index = RampIndex(ramp, c);
    ASSERT_GE(index, 0);
    EXPECT_LE(std::abs(index - y * 256 / 25), 256 / 25);
    EXPECT_GT(index, previous);
    if (y == 0) {
      EXPECT_LE(index, 256 / 25);  // white, to within one row's step
    }
    previous = index;
  }
  EXPECT_GE(previous, 245);  // the last row is the blue end of the ramp
  EXPECT_GE(RedOf(p.Pixel(0, 0)), 245);
  EXPECT_GT(BlueOf(p.Pixel(0, 24)), RedOf(p.Pixel(0, 24)) + 150);
}

TEST(PaintButton, ReversePutsTheEndColourOnTop) {
  PaintButtonSettings s;
  s.reverse = true;
  Gradient gradient;
  const Bitmap p = PaintButton(s, gradient);
  EXPECT_TRUE(gradient.Reverse());
  // The end colour first: the top row within one row's step of ramp entry 0.
  const GradientRamp reversed(s.begin, s.end, 0, true);
  const int top = RampIndex(reversed, p.Pixel(50, 0));
  ASSERT_GE(top, 0);
  EXPECT_LE(top, 256 / 25);
  EXPECT_LE(RedOf(p.Pixel(50, 0)), 10);
  EXPECT_GE(RedOf(p.Pixel(50, 24)), 245);
}

TEST(PaintButton, CornerEllipseFollowsTheSliderTable) {
  const struct {
    int w, h, x, y;
    CornerEllipse expected;
  } cases[] = {
      {100, 25, 6, 2, {16, 12}},   // the worked example
      {200, 150, 0, 0, {0, 150}},  // X = 0: W div 300, square whatever Y is
      {200, 150, 0, 12, {0, 12}},
      {100, 25, 1, 0, {9, 25}},    // W div 11 by H
      {100, 25, 11, 1, {100, 25}}, // divisor 1 both ways
      {100, 25, 12, 0, {100, 25}}, // xdiv 0 becomes 1: a full ellipse
      {100, 25, 12, 12, {100, 2}},
      {1, 1, 12, 12, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " X=" + std::to_string(c.x) +
                 " Y=" + std::to_string(c.y));
    EXPECT_EQ(CornerEllipseFor(c.w, c.h, c.x, c.y), c.expected);
  }
}

TEST(PaintButton, SquareCornersForCornerXZeroWhateverY) {
  PaintButtonSettings s;
  s.background = kGreen;
  for (int y = 0; y <= 12; ++y) {
    s.cornerY = y;
    const Bitmap p = Paint(s);
    EXPECT_NE(p.Pixel(0, 0), kGreen) << "Y " << y;
    EXPECT_NE(p.Pixel(99, 24), kGreen) << "Y " << y;
  }
}

TEST(PaintButton, RoundedCornersTakeTheBackgroundOutsideTheEllipse) {
  PaintButtonSettings s;  // 100 x 25, X = 6, Y = 2: corner ellipses 16 by 12
  s.cornerX = 6;
  s.cornerY = 2;
  s.background = kGreen;
  const Bitmap p = Paint(s);
  const int corners[][2] = {{0, 0}, {99, 0}, {0, 24}, {99, 24}};
  for (const auto& c : corners) EXPECT_EQ(p.Pixel(c[0], c[1]), kGreen);
  // Quarter ellipses of 8 by 6: the top row starts a few pixels in, the
  // left column a few pixels down, and the straight middle parts are full.
  const int top = RunFromLeft(p, 0, kGreen);
  EXPECT_GE(top, 4);
  EXPECT_LE(top, 8);
  const int left = RunFromTop(p, 0, kGreen);
  EXPECT_GE(left, 3);
  EXPECT_LE(left, 6);
  EXPECT_NE(p.Pixel(50, 0), kGreen);
  EXPECT_NE(p.Pixel(0, 12), kGreen);
  EXPECT_NE(p.Pixel(50, 12), kGreen);
}

TEST(PaintButton, FullEllipseLeavesTheCornersInTheBackground) {
  PaintButtonSettings s;
  s.cornerX = 12;  // rx = W
  s.cornerY = 0;   // ry = H
  s.background = kGreen;
  const Bitmap p = Paint(s);
  for (int x : {0, 1, 2, 97, 98, 99}) {
    EXPECT_EQ(p.Pixel(x, 0), kGreen) << x;
    EXPECT_EQ(p.Pixel(x, 24), kGreen) << x;
  }
  // The ellipse touches the middle of each edge and fills the centre.
  EXPECT_NE(p.Pixel(50, 0), kGreen);
  EXPECT_NE(p.Pixel(50, 24), kGreen);
  EXPECT_NE(p.Pixel(0, 12), kGreen);
  EXPECT_NE(p.Pixel(99, 12), kGreen);
  EXPECT_NE(p.Pixel(50, 12), kGreen);
  // Rows narrow toward the top: more background at row 2 than at row 12.
  EXPECT_GT(RunFromLeft(p, 2, kGreen), RunFromLeft(p, 12, kGreen));
}

TEST(PaintButton, OnePixelBorderFollowsTheRoundedOutline) {
  PaintButtonSettings s;
  s.width = 100;
  s.height = 25;
  s.cornerX = 6;
  s.cornerY = 2;
  s.begin = kWhite;
  s.end = kBlack;  // grey gradient: no pixel of it is red or green
  s.background = kGreen;
  s.borderWidth = 1;
  s.borderColor = kRed;
  const Bitmap p = Paint(s);
  EXPECT_EQ(p.Pixel(0, 0), kGreen);
  for (int y = 0; y < 25; ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    // Each row: background, then the border, then (except on the top and
    // bottom rows) the gradient, the border and background again.
    const int first = RunFromLeft(p, y, kGreen);
    ASSERT_LT(first, 100);
    EXPECT_EQ(p.Pixel(first, y), kRed);
    int last = 99;
    while (p.Pixel(last, y) == kGreen) --last;
    EXPECT_EQ(p.Pixel(last, y), kRed);
    for (int x = first; x <= last; ++x) ASSERT_NE(p.Pixel(x, y), kGreen) << "x " << x;
    if (y == 0 || y == 24) {
      for (int x = first; x <= last; ++x) ASSERT_EQ(p.Pixel(x, y), kRed) << "x " << x;
    }
  }
  // One pixel thick along the straight parts.
  EXPECT_EQ(p.Pixel(0, 12), kRed);
  EXPECT_NE(p.Pixel(1, 12), kRed);
  EXPECT_EQ(p.Pixel(50, 0), kRed);
  EXPECT_NE(p.Pixel(50, 1), kRed);
  EXPECT_NE(p.Pixel(50, 12), kRed);
}

TEST(PaintButton, NoBorderWithWidthZero) {
  PaintButtonSettings s;
  s.cornerX = 6;
  s.cornerY = 2;
  s.begin = kWhite;
  s.end = kBlack;
  s.borderColor = kRed;
  const Bitmap p = Paint(s);
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) ASSERT_NE(p.Pixel(x, y), kRed) << x << "," << y;
  }
}

TEST(PaintButton, WideBorderStaysInsideThePicture) {
  PaintButtonSettings s;
  s.begin = s.end = kWhite;
  s.borderWidth = 5;
  s.borderColor = kRed;
  const Bitmap p = Paint(s);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p.Pixel(i, 12), kRed) << i;
    EXPECT_EQ(p.Pixel(99 - i, 12), kRed) << i;
    EXPECT_EQ(p.Pixel(50, i), kRed) << i;
    EXPECT_EQ(p.Pixel(50, 24 - i), kRed) << i;
  }
  EXPECT_EQ(p.Pixel(5, 12), kWhite);
  EXPECT_EQ(p.Pixel(94, 12), kWhite);
  EXPECT_EQ(p.Pixel(50, 5), kWhite);
  EXPECT_EQ(p.Pixel(50, 19), kWhite);
}

// A 1 x 1 red button on blue, worked out by hand. On the 21 x 21 canvas the
// filter reaches (9, 10) and (10, 9) first: each has one red neighbour, so
// red 255 >> 2 = 63 and blue (3 * 255) >> 2 = 191. The button pixel (10, 10)
// then sums those two filtered values and two blue ones: red (63 + 63) >> 2
// = 31, blue (191 + 191 + 255 + 255) >> 2 = 223. Its own red takes no part.
TEST(PaintButton, AntiAliasSumsTheFourNeighboursWithTheUpperAndLeftAlreadyFiltered) {
  PaintButtonSettings s;
  s.width = 1;
  s.height = 1;
  s.begin = s.end = kRed;
  s.background = kBlue;
  s.antialias = true;
  EXPECT_EQ(Paint(s).Pixel(0, 0), MakeColor(31, 0, 223));
  s.antialias = false;
  EXPECT_EQ(Paint(s).Pixel(0, 0), kRed);
}

TEST(PaintButton, AntiAliasMixesTheEdgeWithTheBackgroundAndSoftensTheInside) {
  PaintButtonSettings s;
  s.begin = s.end = kRed;
  s.background = kBlue;
  s.antialias = true;
  const Bitmap p = Paint(s);
  const int edge[][2] = {{0, 12}, {99, 12}, {50, 0}, {50, 24}, {0, 0}};
  for (const auto& c : edge) {
    const Color px = p.Pixel(c[0], c[1]);
    EXPECT_GT(BlueOf(px), 20) << c[0] << "," << c[1];
    EXPECT_LT(RedOf(px), 235) << c[0] << "," << c[1];
  }
  // Away from the edge a flat colour stays (within the filter's truncation)
  // what it was.
  const Color inside = p.Pixel(50, 12);
  EXPECT_GE(RedOf(inside), 253);
  EXPECT_LE(BlueOf(inside), 2);

  // A vertical gradient is blurred a little: inside, every pixel lies within
  // the colours of the rows around it in the sharp picture.
  PaintButtonSettings g;
  g.begin = kWhite;
  g.end = kBlack;
  const Bitmap sharp = Paint(g);
  g.antialias = true;
  const Bitmap soft = Paint(g);
  bool changed = false;
  for (int y = 3; y < 22; ++y) {
    const int lo = RedOf(sharp.Pixel(50, y + 3));
    const int hi = RedOf(sharp.Pixel(50, y - 3));
    const int v = RedOf(soft.Pixel(50, y));
    EXPECT_GE(v, lo) << y;
    EXPECT_LE(v, hi) << y;
    changed = changed || soft.Pixel(50, y) != sharp.Pixel(50, y);
  }
  EXPECT_TRUE(changed);
}

TEST(PaintButton, WithoutAChosenEntryTheStyleInUseStays) {
  PaintButtonSettings s;
  s.styleIndex = 2;  // "Diamond"
  Gradient gradient;
  const Bitmap diamond = PaintButton(s, gradient);
  EXPECT_EQ(gradient.Style(), GradientStyle::Diamond);
  s.styleIndex.reset();
  EXPECT_TRUE(PaintButton(s, gradient) == diamond);
  EXPECT_EQ(gradient.Style(), GradientStyle::Diamond);

  s.styleIndex = 11;  // the list's "Arrow Down"
  PaintButton(s, gradient);
  EXPECT_EQ(gradient.Style(), GradientStyle::ArrowDown);
}

TEST(PaintButton, UnchangedGradientValuesDoNotRebuildThePattern) {
  PaintButtonSettings s;
  Gradient gradient;
  PaintButton(s, gradient);
  const auto version = gradient.Version();
  s.cornerX = 5;
  s.antialias = true;
  s.width = 60;
  PaintButton(s, gradient);
  EXPECT_EQ(gradient.Version(), version);
  s.shift = 30;
  PaintButton(s, gradient);
  EXPECT_EQ(gradient.Version(), version + 1);
}

TEST(PaintButton, ReusedScratchPicturesCarryNothingOver) {
  PaintButtonSettings big;
  big.width = 200;
  big.height = 150;
  big.cornerX = 12;
  big.borderWidth = 7;
  big.background = kGreen;
  big.antialias = true;
  PaintButtonSettings small;  // square corners, no border: a stale mask would show
  small.width = 60;
  small.height = 20;
  small.background = kBlue;
  Gradient gradient;
  PaintButtonScratch scratch;
  PaintButton(big, gradient, scratch);
  EXPECT_TRUE(PaintButton(small, gradient, scratch) == Paint(small));
  EXPECT_TRUE(PaintButton(big, gradient, scratch) == Paint(big));
}

TEST(PaintButton, RefusesSettingsItCannotPaint) {
  const struct {
    const char* name;
    void (*change)(PaintButtonSettings&);
  } cases[] = {
      {"width 0", [](PaintButtonSettings& s) { s.width = 0; }},
      {"width -3", [](PaintButtonSettings& s) { s.width = -3; }},
      {"width 201", [](PaintButtonSettings& s) { s.width = 201; }},
      {"height 0", [](PaintButtonSettings& s) { s.height = 0; }},
      {"height 151", [](PaintButtonSettings& s) { s.height = 151; }},
      {"shift 61", [](PaintButtonSettings& s) { s.shift = 61; }},
      {"shift -1", [](PaintButtonSettings& s) { s.shift = -1; }},
      {"border 51", [](PaintButtonSettings& s) { s.borderWidth = 51; }},
      {"corner X 13", [](PaintButtonSettings& s) { s.cornerX = 13; }},
      {"corner Y -1", [](PaintButtonSettings& s) { s.cornerY = -1; }},
      {"style 13", [](PaintButtonSettings& s) { s.styleIndex = 13; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintButtonSettings s;
    s.begin = kBlack;  // a gradient change that must not reach the component
    c.change(s);
    EXPECT_TRUE(PaintButtonSettingsError(s).has_value());
    Gradient gradient;
    EXPECT_THROW(PaintButton(s, gradient), std::invalid_argument);
    EXPECT_EQ(gradient.Version(), 0u);
  }
  PaintButtonSettings biggest;
  biggest.width = 200;
  biggest.height = 150;
  EXPECT_FALSE(PaintButtonSettingsError(biggest).has_value());
  EXPECT_EQ(Paint(biggest).Width(), 200);
}

}  // namespace
}  // namespace glintex
