/*
 * Checks the colour maths behind the palette wheel. HsvToRgb maps hue in 0..360 through six
 * 60-degree sectors with truncation, and gives grey when saturation is 0 and black when the hue is
 * out of range. MakeColorWheel paints a disc of radius size / 2 on a background: hue follows the
 * angle and saturation follows the distance from the centre, and out-of-range values are clamped
 * to 0..255. InsideWheel is the narrower test for the usable part of that disc and must not
 * overflow on extreme coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

#include "editor/ColorWheel.h"
#include "editor/HsvToRgb.h"

namespace glintex {
namespace {

struct HsvCase {
  int h, s, v;
  Rgb expected;
};

// Worked example: hue 45 with saturation 100 and value 200 falls in sector 0, so red stays at the
// value 200 and blue gets p = 200 − 78.4, truncated to 122.
TEST(HsvToRgb, SectorsTruncationAndLimits) {
  const std::vector<HsvCase> cases = {
      {0, 255, 255, {255, 0, 0}},      // sector 0 start
      {360, 255, 255, {255, 0, 0}},    // 360 is 0
      {30, 255, 255, {255, 128, 0}},   // sector 0 middle: t = 255 - 127
      {60, 255, 255, {255, 255, 0}},   // sector 1 start
      {90, 255, 255, {128, 255, 0}},   // sector 1
      {150, 255, 255, {0, 255, 128}},  // sector 2
      {210, 255, 255, {0, 128, 255}},  // sector 3
      {270, 255, 255, {128, 0, 255}},  // sector 4
      {330, 255, 255, {255, 0, 128}},  // sector 5
      {359, 255, 255, {255, 0, 5}},    // q = 255 - 250.75 truncated
      {45, 100, 200, {200, 181, 122}}, // t = 200 - 19.6 and p = 200 - 78.4, truncated
      {123, 0, 77, {77, 77, 77}},      // no saturation: grey of the value
      {400, 0, 90, {90, 90, 90}},      // grey wins before the hue is looked at
      {200, 255, 0, {0, 0, 0}},        // value 0
      {361, 255, 255, {0, 0, 0}},      // hue past 360: black
      {-1, 255, 255, {0, 0, 0}},       // negative hue: black
  };
  for (const HsvCase& c : cases) {
    const Rgb got = HsvToRgb(c.h, c.s, c.v);
    EXPECT_EQ(got, c.expected) << "h=" << c.h << " s=" << c.s << " v=" << c.v << " gave ("
                               << int(got.red) << ", " << int(got.green) << ", "
                               << int(got.blue) << ")";
  }
}

// 133 gives a centre and radius of 66, the numbers InDisc uses.
constexpr int kSize = 133;
// Fills every pixel outside the disc; PaintsExactlyTheDisc compares against it.
constexpr Color kBackground = 0x123456;

// The boundary counts as inside: (132, 66) gives 66² = 4356 and is painted.
bool InDisc(int column, int row) {
  const int dx = column - 66;
  const int dy = row - 66;
  return dx * dx + dy * dy <= 66 * 66;
}

struct WheelPixel {
  int column, row;
  Rgb expected;
  const char* why;
};

// 12 o'clock has hue 90 and 9 o'clock cyan, so the hue grows counterclockwise from 3 o'clock, with
// rows counted downward.
TEST(MakeColorWheel, ListedPixelsAtFullBrightness) {
  const Bitmap wheel = MakeColorWheel(kSize, kBackground, 255);
  ASSERT_EQ(wheel.Width(), kSize);
  ASSERT_EQ(wheel.Height(), kSize);
  const std::vector<WheelPixel> pixels = {
      {66, 66, {255, 255, 255}, "centre is white"},
      {132, 66, {255, 0, 0}, "3 o'clock is red"},
      {66, 0, {128, 255, 0}, "12 o'clock is hue 90"},
      {0, 66, {0, 255, 255}, "9 o'clock is cyan"},
      {66, 132, {128, 0, 255}, "6 o'clock is hue 270"},
      // Saturation 11 * 255 / 66 = 42.5 and 33 * 255 / 66 = 127.5: ties go
      // to the even neighbour, 42 and 128.
      {77, 66, {255, 213, 213}, "tie rounds down to even"},
      {99, 66, {255, 127, 127}, "tie rounds up to even"},
  };
  for (const WheelPixel& p : pixels) {
    EXPECT_EQ(wheel.Pixel(p.column, p.row), p.expected.ToColor())
        << p.why << " at (" << p.column << ", " << p.row << ")";
  }
}

// The disc is exactly dx² + dy² <= r²: everything else keeps the background,
// and each disc pixel has one channel at the value (true of every HSV colour).
TEST(MakeColorWheel, PaintsExactlyTheDisc) {
  // At value 0 every disc pixel must be black, so a 0 channel maximum still tells the disc apart
  // from the background.
  for (int value : {0, 200}) {
    const Bitmap wheel = MakeColorWheel(kSize, kBackground, value);
    int wrong = 0;
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        const Color c = wheel.Pixel(column, row);
        const bool ok = InDisc(column, row)
                            ? std::max({RedOf(c), GreenOf(c), BlueOf(c)}) == value
                            : c == kBackground;
        // All mismatches are counted, but only the first three are reported, to keep the output
        // short.
        if (!ok && ++wrong <= 3) {
          ADD_FAILURE() << "value " << value << ": pixel (" << column << ", " << row
                        << ") is " << std::hex << c;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "value " << value;
  }
}

TEST(MakeColorWheel, ValueOutsideTheRangeTakesTheNearerEnd) {
  // One geometry is reused for all four wheels; values above 255 and below 0 must match the
  // clamped ends exactly.
  const ColorWheelGeometry geometry(kSize);
  EXPECT_EQ(MakeColorWheel(geometry, kBackground, 300), MakeColorWheel(geometry, kBackground, 255));
  EXPECT_EQ(MakeColorWheel(geometry, kBackground, -5), MakeColorWheel(geometry, kBackground, 0));
}

TEST(MakeColorWheel, TinySizes) {
  // Size 0 yields an empty bitmap and a negative size throws. Size 1 has radius 0, so its only
  // pixel is the unsaturated centre.
  EXPECT_TRUE(MakeColorWheel(0, kBackground, 255).Empty());
  // Radius 0 leaves the centre alone, grey of the value.
  const Bitmap one = MakeColorWheel(1, kBackground, 77);
  ASSERT_EQ(one.Width(), 1);
  EXPECT_EQ(one.Pixel(0, 0), MakeColor(77, 77, 77));
  EXPECT_THROW(MakeColorWheel(-1, kBackground, 255), std::invalid_argument);
}

struct InsideCase {
  int x, y;
  bool inside;
  const char* why;
};

TEST(InsideWheel, UsableDiscStopsShortOfThePaintedRim) {
  const std::vector<InsideCase> cases = {
      {66, 66, true, "centre"},
      {131, 77, true, "dx² + dy² = 65² + 11² = 4346, the last usable ring"},
      {132, 66, false, "4356: painted but not usable"},
      {66, 0, false, "4356 at the top"},
      {0, 0, false, "corner"},
      {132, 132, false, "corner"},
      {-1, 66, false, "left of the image"},
      {INT_MAX, INT_MIN, false, "far away, no overflow"},
      {INT_MIN, INT_MAX, false, "far away, no overflow"},
  };
  // The full image size is passed, not the radius: 4346 is usable and 4356, the painted rim, is
  // not.
  for (const InsideCase& c : cases) {
    EXPECT_EQ(InsideWheel(c.x, c.y, kSize), c.inside) << c.why << " (" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
}  // namespace glintex
