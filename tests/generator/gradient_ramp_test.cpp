#include "generator/GradientRamp.h"

#include <gtest/gtest.h>

#include "generator/MulDiv.h"

namespace glintex {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

constexpr Color Grey(int v) { return MakeColor(v, v, v); }

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, expected;
  } cases[] = {
      {-255, 1, 100, -3},    // -2.55
      {-255, 60, 100, -153}, // exact
      {255, 10, 100, 26},    // 25.5
      {-255, 10, 100, -26},  // -25.5
      {255, 30, 100, 77},    // 76.5: a round-half-even would give 76
      {-255, 30, 100, -77},  // -76.5: floor(x + 0.5) would give -76
      {7, 1, 4, 2},          // 1.75
      {-7, 1, 4, -2},        // -1.75
      {5, 1, -10, -1},       // negative divisor, -0.5
      {0, 60, 100, 0},
      {2000000000, 2, 4, 1000000000},  // product beyond 32 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
  }
}

TEST(GradientRamp, WhiteToBlackRunsDownOneStepPerEntry) {
  const GradientRamp ramp(kWhite, kBlack, 0, false);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ramp.Entry(i), Grey(255 - i)) << "entry " << i;
}

TEST(GradientRamp, EntriesTruncateTowardZeroPerChannel) {
  // Red rises 0..255 by i, green falls 255..0, blue 10..200 steps by (i*190) div 255.
  const GradientRamp ramp(MakeColor(0, 255, 10), MakeColor(255, 0, 200), 0, false);
  const struct {
    int i, r, g, b;
  } cases[] = {{0, 0, 255, 10}, {1, 1, 254, 10}, {2, 2, 253, 11}, {128, 128, 127, 105},
               {254, 254, 1, 199}, {255, 255, 0, 200}};
  for (const auto& c : cases) {
    EXPECT_EQ(ramp.Entry(c.i), MakeColor(c.r, c.g, c.b)) << "entry " << c.i;
  }
  // A falling channel truncates toward zero, not down: (1 * -102) div 255 is 0.
  const GradientRamp falling(Grey(102), kBlack, 0, false);
  EXPECT_EQ(falling.Entry(1), Grey(102));
  EXPECT_EQ(falling.Entry(3), Grey(101));  // -306 / 255 = -1.2 -> -1
}

TEST(GradientRamp, ShiftMovesTheFirstColourTowardTheSecond) {
  // Shift 60, white to black: the first colour becomes 255 + MulDiv(-255, 60, 100) = 102.
  const GradientRamp sixty(kWhite, kBlack, 60, false);
  EXPECT_EQ(sixty.Entry(0), Grey(102));
  EXPECT_EQ(sixty.Entry(1), Grey(102));
  EXPECT_EQ(sixty.Entry(128), Grey(51));   // 102 + (128 * -102) div 255 = 102 - 51
  EXPECT_EQ(sixty.Entry(254), Grey(1));
  EXPECT_EQ(sixty.Entry(255), kBlack);

  // Shift 1 with a channel 255 -> 0: -2.55 rounds to -3, so that channel starts at 252;
  // a rising channel 0 -> 200 moves by +2; an equal channel stays.
  const GradientRamp one(MakeColor(255, 0, 77), MakeColor(0, 200, 77), 1, false);
  EXPECT_EQ(one.Entry(0), MakeColor(252, 2, 77));
  EXPECT_EQ(one.Entry(255), MakeColor(0, 200, 77));

  // Halves round away from zero in both directions.
  EXPECT_EQ(GradientRamp(kWhite, kBlack, 30, false).Entry(0), Grey(178));
  EXPECT_EQ(GradientRamp(kBlack, kWhite, 30, false).Entry(0), Grey(77));
}

TEST(GradientRamp, ReverseSwapsTheColoursBeforeTheShift) {
  const GradientRamp plain(kWhite, kBlack, 0, true);
  EXPECT_EQ(plain.Entry(0), kBlack);
  EXPECT_EQ(plain.Entry(255), kWhite);
  // The end colour (black) is now first and moves 60 % toward white: 153.
  const GradientRamp shifted(kWhite, kBlack, 60, true);
  EXPECT_EQ(shifted.Entry(0), Grey(153));
  EXPECT_EQ(shifted.Entry(255), kWhite);
}

TEST(GradientRamp, NegativeShiftMovesTheSecondColourTowardTheFirst) {
  const GradientRamp ramp(kBlack, kWhite, -60, false);
  EXPECT_EQ(ramp.Entry(0), kBlack);
  EXPECT_EQ(ramp.Entry(255), Grey(102));
}

TEST(GradientRamp, ShiftBeyondAHundredIsClampedNotWrapped) {
  // Unclamped, 255 + MulDiv(-255, 150, 100) would be -128 and wrap to 128.
  EXPECT_EQ(GradientRamp(kWhite, kBlack, 150, false).Entry(0), kBlack);
  EXPECT_EQ(GradientRamp(kWhite, kBlack, -150, false).Entry(255), kWhite);
  EXPECT_EQ(GradientRamp(kWhite, kBlack, 100, false).Entry(0), kBlack);
}

TEST(GradientRamp, EqualColoursGiveOneColour) {
  const Color c = MakeColor(12, 200, 99);
  for (int shift : {0, 60, -60}) {
    const GradientRamp ramp(c, c, shift, shift < 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(ramp.Entry(i), c) << "shift " << shift << " entry " << i;
  }
}

}  // namespace
}  // namespace glintex
