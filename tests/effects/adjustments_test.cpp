// Brightness, Contrast, RGB Values and Swap Colors against values worked out
// by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/Contrast.h"
#include "effects/EffectPictures.h"
#include "effects/RgbOffset.h"

namespace glintex::effects {
namespace {

// A 256 x 1 picture whose pixel x has every channel x.
Bitmap AllChannelValues() {
  std::vector<int> greys(256);
  for (int c = 0; c < 256; ++c) greys[c] = c;
  return GreyPicture(256, 1, greys);
}

// Builds the expected 256-pixel bar for a rule given per channel value, so pixel x of the result
// is grey f(x); it is compared against AllChannelValues after an effect has run.
Bitmap Expected256(int (*f)(int)) {
  std::vector<int> greys(256);
  for (int c = 0; c < 256; ++c) greys[c] = f(c);
  return GreyPicture(256, 1, greys);
}

// The worked figures below fit c + (255 - c) * p div 255 for raising and c + c * p div 255 for
// lowering. At p = 255 every c reaches 255, at p = -255 every c falls to 0, and p = 0 adds
// nothing.
TEST(Brightness, EndsOfTheBarGiveWhiteAndBlackAndTheMiddleNothing) {
  Bitmap p = AllChannelValues();
  AdjustBrightness(p, 255);
  EXPECT_TRUE(SamePicture(p, GreyPicture(256, 1, std::vector<int>(256, 255))));
  p = AllChannelValues();
  AdjustBrightness(p, -255);
  EXPECT_TRUE(SamePicture(p, GreyPicture(256, 1, std::vector<int>(256, 0))));
  p = AllChannelValues();
  AdjustBrightness(p, 0);
  EXPECT_TRUE(SamePicture(p, AllChannelValues()));
}

// Channels are moved separately in one pixel, so the 100 in the first pixel and the 1 in the
// second land on different results. Upward, 1 -> 1 + 25400 div 255 = 100 and 7 -> 104; downward,
// 255 -> 155, 100 -> 61 and 7 -> 5.
TEST(Brightness, MovesEachChannelByItsOwnShareAndTruncates) {
  // p = 100: 0 -> 100; 100 -> 100 + 15500 div 255 = 160; 200 -> 200 + 5500 div 255 = 221.
  // p = -100: 200 -> 200 - 20000 div 255 = 122; 1 -> 1 - 0 = 1.
  Bitmap up = Picture(2, 1, {MakeColor(0, 100, 255), MakeColor(200, 1, 7)});
  AdjustBrightness(up, 100);
  EXPECT_TRUE(SamePicture(up, Picture(2, 1, {MakeColor(100, 160, 255), MakeColor(221, 100, 104)})));
  Bitmap down = Picture(2, 1, {MakeColor(0, 100, 255), MakeColor(200, 1, 7)});
  AdjustBrightness(down, -100);
  EXPECT_TRUE(SamePicture(down, Picture(2, 1, {MakeColor(0, 61, 155), MakeColor(122, 1, 5)})));
}

// The figures in these tests fit c + (c - 127) * p div 255. At p = -255 that is c - (c - 127) =
// 127 for every c, so the bar turns flat grey.
TEST(Contrast, EndsOfTheBar) {
  Bitmap p = AllChannelValues();
  AdjustContrast(p, -255);
  EXPECT_TRUE(SamePicture(p, GreyPicture(256, 1, std::vector<int>(256, 127))));
  p = AllChannelValues();
  AdjustContrast(p, 255);
  // clamp(2c - 127): up to 63 black, from 191 on white.
  EXPECT_TRUE(SamePicture(p, Expected256([](int c) { return std::clamp(2 * c - 127, 0, 255); })));
  p = AllChannelValues();
  AdjustContrast(p, 0);
  EXPECT_TRUE(SamePicture(p, AllChannelValues()));
}

// Blue is 127, which this rule leaves in place for any p, so the same pixel also checks that the
// middle value stays put.
TEST(Contrast, PushesAwayFromOrPullsTowardTheMiddle) {
  // p = 100: 200 -> 200 + 7300 div 255 = 228; 50 -> 50 - 7700 div 255 = 20; 127 stays.
  // p = -100: d is negative and truncates toward zero: 200 -> 172, 50 -> 80.
  Bitmap away = Picture(1, 1, {MakeColor(200, 50, 127)});
  AdjustContrast(away, 100);
  EXPECT_EQ(away.Pixel(0, 0), MakeColor(228, 20, 127));
  Bitmap toward = Picture(1, 1, {MakeColor(200, 50, 127)});
  AdjustContrast(toward, -100);
  EXPECT_EQ(toward.Pixel(0, 0), MakeColor(172, 80, 127));
}

// The source is const and each call fills result from it anew, so the second call starts again
// from 10, 128, 250 and not from the first call's output. Each channel is source plus offset,
// limited to 0..255: 10 + 255 is limited to 255, 10 - 20 to 0, and 250 + 10 to 255.
TEST(RgbOffset, ComputedFromTheSourceSoMovesNeverAccumulate) {
  const Bitmap source = Picture(2, 1, {MakeColor(10, 128, 250), MakeColor(0, 255, 3)});
  Bitmap result;
  OffsetRgb(source, {255, 0, 0}, result);
  EXPECT_TRUE(
      SamePicture(result, Picture(2, 1, {MakeColor(255, 128, 250), MakeColor(255, 255, 3)})));

  OffsetRgb(source, {-20, 5, 10}, result);
  EXPECT_TRUE(SamePicture(result, Picture(2, 1, {MakeColor(0, 133, 255), MakeColor(0, 255, 13)})));

  // Back to 0: exactly the source, however far the bars went before.
  OffsetRgb(source, {0, 0, 0}, result);
  EXPECT_TRUE(SamePicture(result, source));
}

// Positive offsets carry a plus sign and zero carries none.
TEST(RgbOffset, EditTexts) {
  EXPECT_EQ(RgbOffsetText(5), "+5");
  EXPECT_EQ(RgbOffsetText(255), "+255");
  EXPECT_EQ(RgbOffsetText(0), "0");
  EXPECT_EQ(RgbOffsetText(-5), "-5");
}

// The letters give the destinations of red, green and blue, in that order. BRG sends red 10 to
// blue, green 20 to red and blue 30 to green, which gives (20, 30, 10). Both pixels are checked so
// the swap reaches past the first pixel.
TEST(ChannelSwap, EachRadioSendsTheChannelsWhereItsLettersSay) {
  struct Case {
    ChannelSwap swap;
    Color expected;  // from red 10, green 20, blue 30
  };
  const Case cases[] = {
      {ChannelSwap::RBG, MakeColor(10, 30, 20)}, {ChannelSwap::BGR, MakeColor(30, 20, 10)},
      {ChannelSwap::BRG, MakeColor(20, 30, 10)}, {ChannelSwap::GRB, MakeColor(20, 10, 30)},
      {ChannelSwap::GBR, MakeColor(30, 10, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ChannelSwapLetters(c.swap)));
    Bitmap p = Picture(2, 1, {MakeColor(10, 20, 30), MakeColor(10, 20, 30)});
    SwapChannels(p, c.swap);
    EXPECT_EQ(p.Pixel(0, 0), c.expected);
    EXPECT_EQ(p.Pixel(1, 0), c.expected);
    // Letters and swap must convert back and forth without loss for every entry.
    EXPECT_EQ(ChannelSwapFromLetters(ChannelSwapLetters(c.swap)), c.swap);
  }
  // The unchanged order RGB has no entry, and the letters must be upper case.
  EXPECT_EQ(ChannelSwapFromLetters("RGB"), std::nullopt);
  EXPECT_EQ(ChannelSwapFromLetters("brg"), std::nullopt);
}

// BRG sends red to blue, and GBR sends blue back to red; the same holds for the other two
// channels, so the pair undoes itself. The first check makes sure BRG really changed the sample.
TEST(ChannelSwap, BrgThenGbrGivesThePictureBack) {
  const Bitmap before = Sample(5, 4);
  Bitmap p = before;
  SwapChannels(p, ChannelSwap::BRG);
  EXPECT_FALSE(SamePicture(p, before));
  SwapChannels(p, ChannelSwap::GBR);
  EXPECT_TRUE(SamePicture(p, before));
}

}  // namespace
}  // namespace glintex::effects
