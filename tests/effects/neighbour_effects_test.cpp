// The effects that read neighbouring pixels: Anti Alias, Emboss, Split Blur,
// Gaussian Blur and Mosaic. Expected values are worked out pixel by pixel in
// the order the effects run, with the pixels above and to the left already
// changed.
#include <gtest/gtest.h>

#include <vector>

#include "effects/Blurs.h"
#include "effects/EffectPictures.h"
#include "effects/Emboss.h"
#include "effects/Mosaic.h"

namespace glintex::effects {
namespace {

// The same values in the red channel only, on green and blue of 0.
Bitmap RedOnly(int width, int height, const std::vector<int>& values) {
  std::vector<Color> colours;
  for (const int v : values) colours.push_back(MakeColor(v, 0, 0));
  return Picture(width, height, colours);
}

// Runs `effect` on the values as a grey picture, and again with the values in
// the red channel only: a channel mix-up shows as a red that differs from the
// grey result, or a green or blue that differs from the effect on black.
template <typename Effect>
void ExpectValues(Effect effect, int width, int height, const std::vector<int>& in,
                  const std::vector<int>& expected) {
  Bitmap grey = GreyPicture(width, height, in);
  effect(grey);
  EXPECT_TRUE(SamePicture(grey, GreyPicture(width, height, expected)));

  Bitmap red = RedOnly(width, height, in);
  effect(red);
  Bitmap black(width, height, 0);
  effect(black);
  Bitmap expectedRed = RedOnly(width, height, expected);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      expectedRed.SetPixel(x, y, (expectedRed.Pixel(x, y) & 0xFF) | (black.Pixel(x, y) & 0xFFFF00));
    }
  }
  EXPECT_TRUE(SamePicture(red, expectedRed));
}

TEST(AntiAlias, ReadsTheChangedPixelsAboveAndToTheLeft) {
  // (1, 1) = (40 + 4 + 16 + 200) >> 2 = 65;
  // (2, 1) = (80 + 12 + 65 + 8) >> 2 = 41, with the new left neighbour;
  // (1, 2) = (65 + 36 + 60 + 12) >> 2 = 43, with the new upper neighbour;
  // (2, 2) = (41 + 52 + 43 + 240) >> 2 = 94. The frame stays.
  ExpectValues(AntiAlias, 4, 4,
               {0, 40, 80, 120,  //
                16, 100, 200, 8,  //
                60, 4, 12, 240,   //
                20, 36, 52, 68},
               {0, 40, 80, 120,  //
                16, 65, 41, 8,    //
                60, 43, 94, 240,  //
                20, 36, 52, 68});
}

TEST(AntiAlias, PicturesWithoutAnInsideStayAsTheyWere) {
  for (const Bitmap& before : {Sample(2, 5), Sample(5, 2), Sample(1, 1)}) {
    Bitmap p = before;
    AntiAlias(p);
    EXPECT_TRUE(SamePicture(p, before));
  }
}

TEST(Emboss, ComparesWithThePixelThreeRightAndOneDown) {
  // 4 x 4: only column 0 of rows 0..2 changes: (10 + 255 - 7) >> 1 = 129,
  // (50 + 255 - 200) >> 1 = 52, (90 + 255 - 33) >> 1 = 156.
  ExpectValues(Emboss, 4, 4,
               {10, 20, 30, 40,    //
                50, 60, 70, 7,     //
                90, 100, 110, 200,  //
                130, 140, 150, 33},
               {129, 20, 30, 40,   //
                52, 60, 70, 7,     //
                156, 100, 110, 200,  //
                130, 140, 150, 33});
  // 7 x 3: row 0 reads row 1 before row 1 changes: (0, 0) = (10 + 255 - 3) >> 1
  // = 131, although (3, 1) becomes (3 + 255 - 65) >> 1 = 96 afterwards.
  ExpectValues(Emboss, 7, 3,
               {10, 20, 30, 40, 50, 60, 70,    //
                80, 90, 100, 3, 120, 130, 140,  //
                5, 15, 25, 35, 45, 250, 65},
               {131, 77, 77, 77, 50, 60, 70,   //
                150, 150, 52, 96, 120, 130, 140,  //
                5, 15, 25, 35, 45, 250, 65});
}

TEST(SplitBlur, EdgeRuleAndInPlaceReads) {
  // Distance 2 on 5 x 4. (2, 0): xl = 0, xr = 4, yu = 0, yd = 2:
  // (60 [already changed] + 100 + 40 + 140) >> 2 = 85. (3, 0): x + 2 >= W, so
  // xr = W - x = 2: (70 + 110 + 85 + 120) >> 2 = 96. Rows 2 and 3 take
  // yd = H - y, rows 2 and 1.
  ExpectValues([](Bitmap& b) { SplitBlur(b, 2); }, 5, 4,
               {0, 10, 20, 30, 40,       //
                50, 60, 70, 80, 90,       //
                100, 110, 120, 130, 140,  //
                150, 160, 170, 180, 190},
               {60, 70, 85, 96, 96,       //
                110, 120, 135, 146, 146,  //
                91, 101, 96, 88, 88,      //
                122, 133, 128, 127, 127});
}

TEST(SplitBlur, IndexesPastThePictureAreLimitedToIt) {
  // Distance 3 on 2 x 2: at x = 0, xr = W - 0 = 2 is limited to 1, and
  // likewise yd. (0, 0) = (0 + 40 + 100 + 200) >> 2 = 85.
  ExpectValues([](Bitmap& b) { SplitBlur(b, 3); }, 2, 2, {0, 100, 40, 200}, {85, 150, 120, 200});
  ExpectValues([](Bitmap& b) { SplitBlur(b, 10); }, 1, 1, {77}, {77});
}

TEST(SplitBlur, DistanceZeroChangesNothing) {
  const Bitmap before = Sample(6, 5);
  Bitmap p = before;
  SplitBlur(p, 0);
  EXPECT_TRUE(SamePicture(p, before));
}

TEST(GaussianBlur, IsSplitBlurAtThreeRunVPlusOneTimes) {
  for (const int v : {0, 2}) {
    Bitmap expected = Sample(9, 8);
    for (int pass = 0; pass <= v; ++pass) SplitBlur(expected, 3);
    Bitmap p = Sample(9, 8);
    GaussianBlur(p, v);
    EXPECT_TRUE(SamePicture(p, expected)) << "v " << v;
  }
  Bitmap once = Sample(9, 8);
  GaussianBlur(once, 0);
  EXPECT_FALSE(SamePicture(once, Sample(9, 8)));  // v = 0 still blurs
}

TEST(Mosaic, BlocksTakeTheirTopLeftColourAndEdgeBlocksAreSmaller) {
  const std::vector<int> in = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  ExpectValues([](Bitmap& b) { Mosaic(b, 2); }, 5, 3, in,
               {1, 1, 3, 3, 5,  //
                1, 1, 3, 3, 5,  //
                11, 11, 13, 13, 15});
  ExpectValues([](Bitmap& b) { Mosaic(b, 4); }, 5, 3, in,
               {1, 1, 1, 1, 5,  //
                1, 1, 1, 1, 5,  //
                1, 1, 1, 1, 5});
  ExpectValues([](Bitmap& b) { Mosaic(b, 1); }, 5, 3, in, in);
  ExpectValues([](Bitmap& b) { Mosaic(b, 0); }, 5, 3, in, in);
}

}  // namespace
}  // namespace glintex::effects
