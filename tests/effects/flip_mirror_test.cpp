// The editor's flip and mirror buttons on pictures of odd and even size.
#include <gtest/gtest.h>

#include "effects/EffectPictures.h"
#include "effects/FlipMirror.h"

namespace glintex::effects {
namespace {

TEST(FlipMirror, FlipsReverseRowsOrColumns) {
  Bitmap p = GreyPicture(3, 2, {1, 2, 3,  //
                                4, 5, 6});
  // Whole rows change places, each keeping its pixels in order.
  FlipTopToBottom(p);
  EXPECT_TRUE(SamePicture(p, GreyPicture(3, 2, {4, 5, 6, 1, 2, 3})));
  // Reversing each row after the row swap gives 6..1, every pixel moved to the opposite corner of
  // the picture.
  FlipLeftToRight(p);
  EXPECT_TRUE(SamePicture(p, GreyPicture(3, 2, {6, 5, 4, 3, 2, 1})));

  // Colours move whole: no channel of one pixel ends up in another.
  Bitmap c = Picture(2, 1, {MakeColor(1, 2, 3), MakeColor(4, 5, 6)});
  FlipLeftToRight(c);
  EXPECT_TRUE(SamePicture(c, Picture(2, 1, {MakeColor(4, 5, 6), MakeColor(1, 2, 3)})));
}

// The top rows are copied reflected onto the bottom rows, so row 0 lands on row 4 and row 1 on row
// 3. In the odd case row 2 (5, 6) has no partner and stays; in the even case rows 0 and 1 land on
// rows 3 and 2.
TEST(FlipMirror, MirrorDownKeepsAnOddMiddleRow) {
  Bitmap odd = GreyPicture(2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  MirrorDown(odd);
  EXPECT_TRUE(SamePicture(odd, GreyPicture(2, 5, {1, 2, 3, 4, 5, 6, 3, 4, 1, 2})));

  Bitmap even = GreyPicture(2, 4, {1, 2, 3, 4, 5, 6, 7, 8});
  MirrorDown(even);
  EXPECT_TRUE(SamePicture(even, GreyPicture(2, 4, {1, 2, 3, 4, 3, 4, 1, 2})));
}

// Likewise by columns in each row: columns 0 and 1 land on 4 and 3, and column 2 of an odd width
// stays.
TEST(FlipMirror, MirrorRightKeepsAnOddMiddleColumn) {
  Bitmap odd = GreyPicture(5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  MirrorRight(odd);
  EXPECT_TRUE(SamePicture(odd, GreyPicture(5, 2, {1, 2, 3, 2, 1, 6, 7, 8, 7, 6})));

  Bitmap even = GreyPicture(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  MirrorRight(even);
  EXPECT_TRUE(SamePicture(even, GreyPicture(4, 2, {1, 2, 2, 1, 5, 6, 6, 5})));
}

// Each picture is copied out of the list, so running all four operations in a row on it still
// leaves its own before to compare with.
TEST(FlipMirror, OnePixelAndEmptyPicturesAreLeftAlone) {
  for (Bitmap p : {GreyPicture(1, 1, {9}), Bitmap(0, 3), Bitmap(3, 0)}) {
    const Bitmap before = p;
    FlipTopToBottom(p);
    FlipLeftToRight(p);
    MirrorDown(p);
    MirrorRight(p);
    EXPECT_TRUE(SamePicture(p, before));
  }
}

}  // namespace
}  // namespace glintex::effects
