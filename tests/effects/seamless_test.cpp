// Seamless: the bottom and right edges fade into the top and left ones.
#include <gtest/gtest.h>

#include "effects/EffectPictures.h"
#include "effects/Seamless.h"

namespace glintex::effects {
namespace {

TEST(Seamless, DepthOneCopiesTheTopRowAndLeftColumn) {
  // w(0) = 1, w(1) = 0: the last row becomes the first, the last column the first.
  Bitmap p = GreyPicture(5, 5, {10, 20, 30, 40, 50,   //
                                60, 70, 80, 90, 100,  //
                                11, 21, 31, 41, 51,   //
                                61, 71, 81, 91, 101,  //
                                13, 23, 33, 43, 53});
  Seamless(p, 1);
  EXPECT_TRUE(SamePicture(p, GreyPicture(5, 5, {10, 20, 30, 40, 10,  //
                                                60, 70, 80, 90, 60,  //
                                                11, 21, 31, 41, 11,  //
                                                61, 71, 81, 91, 61,  //
                                                10, 20, 30, 40, 10})));
}

TEST(Seamless, DepthTwoBlendsHalfWayAndRoundsHalvesToEven) {
  // w = 1, 0.5, 0. Row 4, columns 1..4, := halves of itself and row 1:
  // (71 + 70) / 2 = 70.5 -> 70, 80.5 -> 80, 90.5 -> 90, 100.5 -> 100; then
  // column 4 of rows 1 and 4 := (100 + 70) / 2 = 85. Rows 2 and 3 are blended
  // in step 1 (k = 2) and again in step 2: column 4 of row 2 is first
  // (51 + 21) / 2 = 36, then (36 + 21) / 2 = 28.5 -> 28.
  Bitmap p = GreyPicture(6, 6, {10, 20, 30, 41, 50, 60,    //
                                60, 70, 80, 90, 100, 111,  //
                                11, 21, 31, 41, 51, 61,    //
                                12, 22, 32, 42, 52, 62,    //
                                61, 71, 81, 91, 101, 3,    //
                                13, 23, 33, 43, 53, 200});
  Seamless(p, 2);
  EXPECT_TRUE(SamePicture(p, GreyPicture(6, 6, {10, 20, 30, 41, 50, 10,  //
                                                60, 70, 80, 90, 85, 60,  //
                                                11, 21, 31, 41, 28, 11,  //
                                                12, 22, 32, 42, 30, 12,  //
                                                61, 70, 80, 90, 85, 61,  //
                                                10, 20, 30, 41, 50, 10})));
}

TEST(Seamless, DepthZeroChangesNothing) {
  const Bitmap before = Sample(6, 5);
  Bitmap p = before;
  Seamless(p, 0);
  EXPECT_TRUE(SamePicture(p, before));
}

TEST(Seamless, OverlappingBandsStayInsideThePicture) {
  // Depth 10 on 3 x 2: only k = 0 and 1 name existing rows.
  Bitmap p = GreyPicture(3, 2, {0, 100, 200, 50, 150, 250});
  Seamless(p, 10);
  EXPECT_TRUE(SamePicture(p, GreyPicture(3, 2, {0, 100, 0, 0, 100, 0})));
  Bitmap one = GreyPicture(1, 1, {77});
  Seamless(one, 10);
  EXPECT_TRUE(SamePicture(one, GreyPicture(1, 1, {77})));
}

}  // namespace
}  // namespace glintex::effects
