// Trace: the black outline, the `seen` / F state, and the passes.
#include <gtest/gtest.h>

#include "effects/EffectPictures.h"
#include "effects/Trace.h"

namespace glintex::effects {
namespace {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kRed = MakeColor(255, 0, 0);
constexpr Color kBlack = 0;

Bitmap WhiteAndRed() {
  return Picture(5, 3, {kWhite, kWhite, kRed, kRed, kRed,  //
                        kWhite, kWhite, kRed, kRed, kRed,  //
                        kWhite, kWhite, kWhite, kWhite, kRed});
}

TEST(Trace, OutlinesOnTheSideThatIsNotTheFirstColourSeen) {
  // First pass, forward: at (1, 0) the right neighbour is red; nothing was
  // seen, so F := red and (1, 0) turns black. Later, a white pixel beside
  // red turns itself black, a red pixel beside white turns the white
  // neighbour black: (1, 1) and (2, 2). The second pass adds the backward
  // tests: (4, 2) against its white left neighbour paints (3, 2).
  Bitmap first = WhiteAndRed();
  TraceState state = StartTrace(first);
  TracePass(first, state, 1);
  EXPECT_TRUE(state.seen);
  EXPECT_EQ(state.f, TracePaletteIndex(255, 0, 0));
  EXPECT_TRUE(SamePicture(first, Picture(5, 3, {kWhite, kBlack, kRed, kRed, kRed,  //
                                                kWhite, kBlack, kRed, kRed, kRed,  //
                                                kWhite, kWhite, kBlack, kWhite, kRed})));

  Bitmap traced = WhiteAndRed();
  Trace(traced, 1);
  EXPECT_TRUE(SamePicture(traced, Picture(5, 3, {kWhite, kBlack, kRed, kRed, kRed,  //
                                                 kWhite, kBlack, kRed, kRed, kRed,  //
                                                 kWhite, kWhite, kBlack, kBlack, kRed})));
}

TEST(Trace, EveryStrengthFromOneToTenGivesTheSamePicture) {
  const Bitmap before = Sample(23, 17);
  Bitmap once = before;
  Trace(once, 1);
  EXPECT_FALSE(SamePicture(once, before));
  // Trace runs the first two passes only; running all 5·v passes one by one
  // must come to the same picture.
  for (const int v : {1, 3}) {
    Bitmap all = before;
    TraceState state = StartTrace(all);
    for (int pass = 1; pass <= 5 * v; ++pass) TracePass(all, state, pass);
    EXPECT_TRUE(SamePicture(all, once)) << "v " << v;
  }
  for (int v = 2; v <= 10; ++v) {
    Bitmap p = before;
    Trace(p, v);
    EXPECT_TRUE(SamePicture(p, once)) << "v " << v;
  }
}

TEST(Trace, StrengthZeroAndOneColourChangeNothing) {
  const Bitmap before = Sample(8, 6);
  Bitmap p = before;
  Trace(p, 0);
  EXPECT_TRUE(SamePicture(p, before));
  const Bitmap plain(8, 6, kRed);
  p = plain;
  Trace(p, 4);
  EXPECT_TRUE(SamePicture(p, plain));
}

}  // namespace
}  // namespace glintex::effects
