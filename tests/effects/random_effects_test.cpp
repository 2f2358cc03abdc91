// Spray, Color Noise and Mono Noise with scripted draws: what they draw, in
// which order, and what each draw does.
#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectPictures.h"
#include "effects/NoiseEffects.h"
#include "effects/ScriptedDraws.h"
#include "effects/Spray.h"

namespace glintex::effects {
namespace {

constexpr Color kA = MakeColor(1, 2, 3), kB = MakeColor(4, 5, 6), kC = MakeColor(7, 8, 9);
constexpr Color kD = MakeColor(10, 11, 12), kE = MakeColor(13, 14, 15), kF = MakeColor(16, 17, 18);

TEST(Spray, ColumnByColumnThreeDrawsPerPixel) {
  // 3 x 2, radius 3; pixels in the order (0,0) (0,1) (1,0) (1,1) (2,0) (2,1).
  Bitmap p = Picture(3, 2, {kA, kB, kC,  //
                            kD, kE, kF});
  ScriptedDraws random({
      1, 0, 0,  // (0,0): r 1, sx = 0 + 1 - 0, sy = 0 + 1 - 0: takes E
      0, 0, 0,  // (0,1): r 0, draws below 0: itself
      2, 3, 2,  // (1,0): sx = 1 + 2 - 3 = 0, sy = 0: the present (0,0), now E
      2, 0, 1,  // (1,1): sx = 3 lies outside: unchanged
      1, 1, 0,  // (2,0): sx = 2, sy = 1: takes F
      2, 2, 3,  // (2,1): sx = 2, sy = 0: the present (2,0), now F
  });
  Spray(p, 3, random);
  EXPECT_TRUE(SamePicture(p, Picture(3, 2, {kE, kE, kF,  //
                                            kD, kE, kF})));
  EXPECT_EQ(random.bounds(),
            (std::vector<std::uint32_t>{3, 2, 2, 3, 0, 0, 3, 4, 4, 3, 4, 4, 3, 2, 2, 3, 4, 4}));
  EXPECT_TRUE(random.exhausted());
}

TEST(ColorNoise, DrawsBlueThenGreenThenRedForEachPixel) {
  // v = 1: a = 10, each channel c + r - 5, limited to 0..255.
  Bitmap p = Picture(2, 1, {MakeColor(100, 100, 100), MakeColor(255, 2, 0)});
  ScriptedDraws random({0, 9, 3,    // pixel 0: blue 0, green 9, red 3
                        5, 1, 8});  // pixel 1: blue 5, green 1, red 8
  ColorNoise(p, 1, random);
  EXPECT_TRUE(SamePicture(p, Picture(2, 1, {MakeColor(98, 104, 95), MakeColor(255, 0, 0)})));
  EXPECT_EQ(random.bounds(), std::vector<std::uint32_t>(6, 10));
}

TEST(MonoNoise, OneDrawPerPixelForAllThreeChannels) {
  // v = 2: a = 20, shift r - 10.
  Bitmap p = Picture(2, 2, {MakeColor(5, 100, 250), MakeColor(5, 100, 250),  //
                            MakeColor(0, 0, 0), MakeColor(128, 128, 128)});
  ScriptedDraws random({0, 19, 12, 10});
  MonoNoise(p, 2, random);
  EXPECT_TRUE(SamePicture(p, Picture(2, 2, {MakeColor(0, 90, 240), MakeColor(14, 109, 255),  //
                                            MakeColor(2, 2, 2), MakeColor(128, 128, 128)})));
  EXPECT_EQ(random.bounds(), std::vector<std::uint32_t>(4, 20));
}

TEST(RandomEffects, StrengthZeroChangesAndDrawsNothing) {
  const Bitmap before = Sample(5, 4);
  for (void (*effect)(Bitmap&, int, RandomSource&) : {Spray, ColorNoise, MonoNoise}) {
    Bitmap p = before;
    ScriptedDraws random({});
    effect(p, 0, random);
    EXPECT_TRUE(SamePicture(p, before));
    EXPECT_TRUE(random.bounds().empty());
  }
}

TEST(RandomEffects, TheSameSeedRepeatsARun) {
  for (void (*effect)(Bitmap&, int, RandomSource&) : {Spray, ColorNoise, MonoNoise}) {
    Bitmap first = Sample(40, 30);
    Bitmap second = Sample(40, 30);
    Bitmap other = Sample(40, 30);
    effect(first, 7, *MakeSeededRandomSource(99));
    effect(second, 7, *MakeSeededRandomSource(99));
    effect(other, 7, *MakeSeededRandomSource(100));
    EXPECT_TRUE(SamePicture(first, second));
    EXPECT_FALSE(SamePicture(first, other));
  }
}

}  // namespace
}  // namespace glintex::effects
