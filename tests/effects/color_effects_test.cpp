// The effects that change each pixel from its own colour: Gray, Invert, the
// three Keep effects, Lightness, Saturation and Split Light.
#include <gtest/gtest.h>

#include "effects/ColorEffects.h"
#include "effects/EffectPictures.h"

namespace glintex::effects {
namespace {

// Runs Gray on a one-pixel picture and returns the result, so each case below tests one colour
// alone.
Color GrayOf(Color c) {
  Bitmap p = Picture(1, 1, {c});
  Gray(p);
  return p.Pixel(0, 0);
}

// The expected greys fit the weights 0.30, 0.59 and 0.11 on red, green and blue, with exact halves
// rounded to the even neighbour. That is why 5.5 gives 6 but 16.5 gives 16.
TEST(Gray, WeightsTheChannelsAndRoundsHalvesToEven) {
  struct Case {
    Color in;
    int grey;
  };
  const Case cases[] = {
      {MakeColor(0, 255, 0), 150},     // 150.45
      {MakeColor(0, 0, 255), 28},      // 28.05
      {MakeColor(255, 0, 0), 76},      // 76.5: halves go to the even 76
      {MakeColor(0, 0, 50), 6},        // 5.5 -> 6
      {MakeColor(0, 0, 150), 16},      // 16.5 -> 16
      {MakeColor(10, 20, 30), 18},     // 3 + 11.8 + 3.3 = 18.1
      {MakeColor(255, 255, 255), 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GrayOf(c.in), MakeColor(c.grey, c.grey, c.grey)) << ColourText(c.in);
  }
}

// Each channel becomes 255 minus itself, so one pixel is checked by value and the whole picture
// must come back after a second run.
TEST(Invert, TwiceGivesThePictureBack) {
  const Bitmap before = Sample(7, 5);
  Bitmap p = before;
  Invert(p);
  EXPECT_EQ(p.Pixel(2, 3), MakeColor(255 - RedOf(before.Pixel(2, 3)),
                                     255 - GreenOf(before.Pixel(2, 3)),
                                     255 - BlueOf(before.Pixel(2, 3))));
  Invert(p);
  EXPECT_TRUE(SamePicture(p, before));
}

// The kept channel is multiplied by v and limited to 255, and the other two become 0. KeepBlue at
// 3 gives 120 * 3 = 360, limited to 255; v = 0 turns every pixel black.
TEST(Keep, KeepsOneChannelTimesVAndClearsTheOthers) {
  const Bitmap before = Picture(2, 1, {MakeColor(200, 100, 120), MakeColor(100, 30, 0)});
  struct Case {
    void (*keep)(Bitmap&, int);
    int v;
    Color first;
    Color second;
  };
  const Case cases[] = {
      {KeepRed, 1, MakeColor(200, 0, 0), MakeColor(100, 0, 0)},
      {KeepRed, 2, MakeColor(255, 0, 0), MakeColor(200, 0, 0)},  // 400 limited to 255
      {KeepRed, 0, 0, 0},
      {KeepGreen, 2, MakeColor(0, 200, 0), MakeColor(0, 60, 0)},
      {KeepGreen, 0, 0, 0},
      {KeepBlue, 3, MakeColor(0, 0, 255), MakeColor(0, 0, 0)},
      {KeepBlue, 1, MakeColor(0, 0, 120), MakeColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    Bitmap p = before;
    c.keep(p, c.v);
    EXPECT_TRUE(SamePicture(p, Picture(2, 1, {c.first, c.second}))) << "case v " << c.v;
  }
}

// The figures fit a = 5v and c + (255 - c) * a div 255. So 0 -> 0 + 255 * 5 div 255 = 5, 255
// stays, and v = 0 leaves the sample unchanged.
TEST(Lightness, LightensByFiveTimesV) {
  // a = 5: 100 -> 100 + 775 div 255 = 103. a = 50: 200 -> 200 + 2750 div 255 = 210.
  Bitmap p = Picture(1, 1, {MakeColor(0, 100, 255)});
  Lightness(p, 1);
  EXPECT_EQ(p.Pixel(0, 0), MakeColor(5, 103, 255));
  p = Picture(1, 1, {MakeColor(0, 200, 255)});
  Lightness(p, 10);
  EXPECT_EQ(p.Pixel(0, 0), MakeColor(50, 210, 255));
  const Bitmap before = Sample(4, 3);
  p = before;
  Lightness(p, 0);
  EXPECT_TRUE(SamePicture(p, before));
}

// Each channel c becomes m + (c - m) * v div 255, where m is the pixel's own average. With v = 0
// only the average is left.
TEST(Saturation, PullsTowardThePixelsAverage) {
  // m = 330 div 3 = 110. v = 10: 110 + 900 div 255 = 113; 110 + (-100) div 255 = 110;
  // 110 + (-800) div 255 = 107 (truncated toward zero, not down to 106).
  Bitmap p = Picture(1, 1, {MakeColor(200, 100, 30)});
  Saturation(p, 10);
  EXPECT_EQ(p.Pixel(0, 0), MakeColor(113, 110, 107));
  // v = 0: the plain average, (1 + 2 + 6) div 3 = 3.
  p = Picture(2, 1, {MakeColor(200, 100, 30), MakeColor(1, 2, 6)});
  Saturation(p, 0);
  EXPECT_TRUE(SamePicture(p, Picture(2, 1, {MakeColor(110, 110, 110), MakeColor(3, 3, 3)})));
}

// Each pass maps c to 255 sin(c/255 * pi/2), rounded, and v passes are made. A second pass starts
// from the rounded first result, so 2 goes on to 3. With v = 0 no pass runs and the sample stays
// as it was.
TEST(SplitLight, RaisesEachChannelAlongTheSineVTimes) {
  // 255 sin(c/255 * pi/2): 1 -> 1.57 -> 2; 128 -> 180.84 -> 181; 254 -> 254.995 -> 255.
  Bitmap p = Picture(2, 1, {MakeColor(0, 1, 128), MakeColor(254, 255, 0)});
  SplitLight(p, 1);
  EXPECT_TRUE(SamePicture(p, Picture(2, 1, {MakeColor(0, 2, 181), MakeColor(255, 255, 0)})));
  // Twice: 2 -> 3, 181 -> 229.
  p = Picture(1, 1, {MakeColor(1, 128, 0)});
  SplitLight(p, 2);
  EXPECT_EQ(p.Pixel(0, 0), MakeColor(3, 229, 0));
  const Bitmap before = Sample(4, 3);
  p = before;
  SplitLight(p, 0);
  EXPECT_TRUE(SamePicture(p, before));
}

}  // namespace
}  // namespace glintex::effects
