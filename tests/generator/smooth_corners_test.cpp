// A button painted for a page has corners the page shows through: alpha by
// how much of each pixel the rounded shape covers, and edge pixels in the
// button's own colours, never mixed with the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

#include "generator/Gradient.h"
#include "generator/PaintButton.h"
#include "generator/RoundedCoverage.h"

namespace glintex {
namespace {

std::uint8_t At(const std::vector<std::uint8_t>& plane, int width, int x, int y) {
  return plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
}

TEST(RoundedCoverage, FollowsTheEllipseOfTheCornersAndIsSymmetric) {
  const int w = 40;
  const int h = 20;
  const std::vector<std::uint8_t> c = RoundedRectCoverage(w, h, 16, 12);
  double covered = 0;
  for (const std::uint8_t v : c) covered += v / 255.0;
  // The rectangle less four corners of (4 - pi) a b / 4, a and b the half axes.
  const double expected = w * h - (4 - std::numbers::pi) * 8 * 6;
  EXPECT_NEAR(covered, expected, 0.5);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(At(c, w, x, y), At(c, w, w - 1 - x, y)) << x << "," << y;
      ASSERT_EQ(At(c, w, x, y), At(c, w, x, h - 1 - y)) << x << "," << y;
    }
  }
  EXPECT_EQ(At(c, w, 0, 0), 0);
  EXPECT_EQ(At(c, w, 20, 0), 255);  // a straight edge lies on pixel boundaries
  EXPECT_EQ(At(c, w, 0, 10), 255);
  EXPECT_GT(At(c, w, 2, 1), 0);
  EXPECT_LT(At(c, w, 2, 1), 255);

  // Square corners and corners larger than the picture.
  const std::vector<std::uint8_t> square = RoundedRectCoverage(5, 4, 0, 3);
  EXPECT_TRUE(std::all_of(square.begin(), square.end(), [](std::uint8_t v) { return v == 255; }));
  const std::vector<std::uint8_t> oval = RoundedRectCoverage(10, 10, 50, 50);
  EXPECT_EQ(At(oval, 10, 0, 0), 0);
  EXPECT_EQ(At(oval, 10, 5, 5), 255);
}

TEST(RoundedCoverage, OutsidePixelsTakeTheNearestInsideColour) {
  Bitmap picture(4, 1, 0xFFFFFF);
  picture.SetPixel(1, 0, 0x102030);
  picture.SetPixel(2, 0, 0x405060);
  ExtendInsideColors(picture, {0, 1, 1, 0});
  EXPECT_EQ(picture.Pixel(0, 0), 0x102030u);
  EXPECT_EQ(picture.Pixel(3, 0), 0x405060u);
}

// A dark button (colours are 0xBBGGRR) with a border on a white background: whatever the page
// colour, no visible pixel may be lighter than the button's own colours.
PaintButtonSettings DarkRoundedButton(bool antialias, bool border) {
  PaintButtonSettings s;
  s.width = 60;
  s.height = 20;
  s.background = 0xFFFFFF;
  s.begin = 0x203040;
  s.end = 0x102030;
  s.styleIndex = 0;
  s.antialias = antialias;
  s.borderWidth = border ? 2 : 0;
  s.borderColor = 0x000080;
  s.cornerX = 8;
  s.cornerY = 2;
  return s;
}

TEST(PaintButtonWithAlpha, CornersAreSmoothAndFringeFreeAtEveryDensity) {
  for (const bool antialias : {false, true}) {
    for (const bool border : {false, true}) {
      const PaintButtonSettings s = DarkRoundedButton(antialias, border);
      ASSERT_TRUE(HasRoundedCorners(s));
      for (int density = 1; density <= kHighestDensity; ++density) {
        SCOPED_TRACE(testing::Message() << "antialias " << antialias << " border " << border
                                        << " at " << density << "x");
        Gradient gradient;
        PaintButtonScratch scratch;
        const ButtonWithAlpha b = PaintButtonWithAlpha(s, density, gradient, scratch);
        const int w = b.picture.Width();
        const int h = b.picture.Height();
        ASSERT_EQ(w, 60 * density);
        ASSERT_EQ(b.alpha.size(), static_cast<std::size_t>(w * h));
        EXPECT_EQ(At(b.alpha, w, 0, 0), 0);
        EXPECT_EQ(At(b.alpha, w, w - 1, h - 1), 0);
        EXPECT_EQ(At(b.alpha, w, w / 2, h / 2), 255);
        EXPECT_EQ(At(b.alpha, w, w / 2, 0), 255) << "the border's middle is opaque";
        std::set<std::uint8_t> levels;
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const std::uint8_t a = At(b.alpha, w, x, y);
            if (a == 0) continue;
            levels.insert(a);
            const Color c = b.picture.Pixel(x, y);
            ASSERT_LE(RedOf(c), 0x80) << x << "," << y;
            ASSERT_LE(GreenOf(c), 0x30) << x << "," << y;
            ASSERT_LE(BlueOf(c), 0x20) << x << "," << y;
          }
        }
        EXPECT_GE(levels.size(), 3u + 3u * static_cast<unsigned>(density)) << "smooth, not one-bit";
      }
    }
  }
}

TEST(PaintButtonWithAlpha, TheInsideIsThePaintedButtonAndSquareButtonsHaveNoCorners) {
  const PaintButtonSettings s = DarkRoundedButton(false, true);
  Gradient gradient;
  PaintButtonScratch scratch;
  const Bitmap painted = PaintButtonAt(s, 2, gradient, scratch);
  const ButtonWithAlpha smooth = PaintButtonWithAlpha(s, 2, gradient, scratch);
  for (int x = 0; x < painted.Width(); ++x) {
    ASSERT_EQ(smooth.picture.Pixel(x, painted.Height() / 2), painted.Pixel(x, painted.Height() / 2)) << x;
  }
  PaintButtonSettings square = s;
  square.cornerX = 0;
  EXPECT_FALSE(HasRoundedCorners(square));
}

}  // namespace
}  // namespace glintex
