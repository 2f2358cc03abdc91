// The effects window's list and RunEffect, the entry point that Apply and
// glintex-cli share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "effects/Blurs.h"
#include "effects/ColorEffects.h"
#include "effects/EffectList.h"
#include "effects/EffectPictures.h"
#include "effects/Emboss.h"
#include "effects/Mosaic.h"
#include "effects/NoiseEffects.h"
#include "effects/Seamless.h"
#include "effects/Spray.h"
#include "effects/Trace.h"

namespace glintex::effects {
namespace {

// The list is ordered by the upper-cased names, the form that RunEffect takes, and EffectUpperName
// upper-cases every letter, spaces kept.
TEST(EffectList, EntriesInTheSortedListsOrder) {
  EXPECT_EQ(kEffectNames.front(), "Anti Alias");
  EXPECT_EQ(kEffectNames.back(), "Trace");
  EXPECT_TRUE(std::is_sorted(kEffectNames.begin(), kEffectNames.end(),
                             [](std::string_view a, std::string_view b) {
                               return EffectUpperName(a) < EffectUpperName(b);
                             }));
  EXPECT_EQ(EffectUpperName("Split Blur"), "SPLIT BLUR");
  EXPECT_EQ(EffectUpperName("color noise"), "COLOR NOISE");
}

// The expected picture comes from each effect's own function, and RunEffect then runs the
// upper-cased name. Both start from a fresh source with the same seed, so the effects that draw
// numbers see the same draws on both sides.
TEST(EffectList, EachUpperCasedEntryRunsItsOwnEffect) {
  using Run = std::function<void(Bitmap&, int, RandomSource&)>;
  const std::map<std::string, Run> direct = {
      {"Anti Alias", [](Bitmap& b, int, RandomSource&) { AntiAlias(b); }},
      {"Color Noise", ColorNoise},
      {"Emboss", [](Bitmap& b, int, RandomSource&) { Emboss(b); }},
      {"Gaussian Blur", [](Bitmap& b, int v, RandomSource&) { GaussianBlur(b, v); }},
      {"Gray", [](Bitmap& b, int, RandomSource&) { Gray(b); }},
      {"Invert", [](Bitmap& b, int, RandomSource&) { Invert(b); }},
      {"Keep Blue", [](Bitmap& b, int v, RandomSource&) { KeepBlue(b, v); }},
      {"Keep Green", [](Bitmap& b, int v, RandomSource&) { KeepGreen(b, v); }},
      {"Keep Red", [](Bitmap& b, int v, RandomSource&) { KeepRed(b, v); }},
      {"Lightness", [](Bitmap& b, int v, RandomSource&) { Lightness(b, v); }},
      {"Mono Noise", MonoNoise},
      {"Mosaic", [](Bitmap& b, int v, RandomSource&) { Mosaic(b, v); }},
      {"Saturation", [](Bitmap& b, int v, RandomSource&) { Saturation(b, v); }},
      {"Seamless", [](Bitmap& b, int v, RandomSource&) { Seamless(b, v); }},
      {"Split Blur", [](Bitmap& b, int v, RandomSource&) { SplitBlur(b, v); }},
      {"Split Light", [](Bitmap& b, int v, RandomSource&) { SplitLight(b, v); }},
      {"Spray", Spray},
      {"Trace", [](Bitmap& b, int v, RandomSource&) { Trace(b, v); }},
  };
  // Equal sizes together with the at() lookup below give every list entry exactly one direct call.
  // A name missing from the map throws std::out_of_range, and the test fails.
  ASSERT_EQ(direct.size(), kEffectNames.size());
  for (const std::string_view name : kEffectNames) {
    SCOPED_TRACE(std::string(name));
    Bitmap expected = Sample(16, 12);
    direct.at(std::string(name))(expected, 3, *MakeSeededRandomSource(5));
    Bitmap p = Sample(16, 12);
    ASSERT_TRUE(RunEffect(EffectUpperName(name), 3, p, *MakeSeededRandomSource(5)));
    EXPECT_TRUE(SamePicture(p, expected));
    // This also catches an entry that RunEffect reports as run but that leaves the picture alone.
    EXPECT_FALSE(SamePicture(p, Sample(16, 12)));  // every effect changes this picture at v = 3
  }
}

// Each run starts from a fresh copy and a freshly seeded source, at every strength of the bar.
// Only success and the unchanged size are checked here.
TEST(EffectList, EveryStrengthRunsOnTinyAndEmptyPictures) {
  // Pictures smaller than every neighbourhood, block and band; nothing may be
  // read or written outside them (the sanitizer build checks).
  for (const Bitmap& before : {Bitmap(0, 3), Bitmap(3, 0), Sample(1, 1), Sample(2, 1),
                               Sample(1, 5), Sample(3, 3)}) {
    for (const std::string_view name : kEffectNames) {
      for (int v = kEffectStrengthMin; v <= kEffectStrengthMax; ++v) {
        Bitmap p = before;
        ASSERT_TRUE(RunEffect(EffectUpperName(name), v, p, *MakeSeededRandomSource(3)));
        ASSERT_EQ(p.Width(), before.Width());
        ASSERT_EQ(p.Height(), before.Height());
      }
    }
  }
}

// Failing lookups return false without touching the picture, which the check after the three calls
// confirms. A strength outside the bar throws instead, while 0 is still accepted.
TEST(EffectList, UnknownNamesAndStrengthsOutsideTheBar) {
  const Bitmap before = Sample(6, 4);
  Bitmap p = before;
  auto random = MakeSeededRandomSource(1);
  EXPECT_FALSE(RunEffect("BLUR", 1, p, *random));
  EXPECT_FALSE(RunEffect("Gray", 1, p, *random));  // Apply upper-cases the entry first
  EXPECT_FALSE(RunEffect("", 1, p, *random));
  EXPECT_TRUE(SamePicture(p, before));
  EXPECT_TRUE(IsEffectName("KEEP RED"));
  EXPECT_FALSE(IsEffectName("Keep Red"));
  EXPECT_THROW(RunEffect("GRAY", 11, p, *random), std::invalid_argument);
  EXPECT_THROW(RunEffect("GRAY", -1, p, *random), std::invalid_argument);
  EXPECT_TRUE(RunEffect("GRAY", 0, p, *random));
}

}  // namespace
}  // namespace glintex::effects
