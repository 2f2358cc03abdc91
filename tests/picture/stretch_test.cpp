// StretchToSize and the canvas's picture copies: Draw, StretchDraw, CopyRect.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "canvas_test_util.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

using testing_art::FromArt;
using testing_art::MatchesArt;
using testing_art::Noise;
using testing_art::SamePicture;

// Source art rows, the target size, and the art expected after stretching.
struct StretchCase {
  std::vector<std::string> source;
  int width;
  int height;
  std::vector<std::string> expected;
};

TEST(StretchToSize, RepeatsAndDropsRowsAndColumnsAtPixelCentres) {
  // Each output pixel takes the source pixel under its centre: source x = floor((x + 0.5) *
  // sourceWidth / width). For "RGB" at width 7 this gives 0.21, 0.64, 1.07, 1.5, 1.93, 2.36 and
  // 2.79, which reads as RRGGGBB.
  const std::vector<StretchCase> cases = {
      {{"RGB"}, 6, 1, {"RRGGBB"}},
      {{"RGB"}, 7, 1, {"RRGGGBB"}},
      {{"RGBY"}, 2, 1, {"GY"}},
      {{"RGBY#"}, 3, 1, {"RB#"}},
      {{"RG", "BY"}, 3, 3, {"RGG", "BYY", "BYY"}},
      {{"R", "G", "B", "Y"}, 2, 2, {"GG", "YY"}},
      {{"RG", "BY"}, 2, 2, {"RG", "BY"}},
  };
  for (const StretchCase& c : cases) {
    // The first expected row labels any failure with its case.
    SCOPED_TRACE(c.expected[0]);
    Bitmap out;
    ASSERT_TRUE(StretchToSize(FromArt(c.source), c.width, c.height, out));
    EXPECT_TRUE(MatchesArt(out, c.expected));
  }
}

TEST(StretchToSize, NeverMixesColoursAndDropsNothingWhenEnlarging) {
  const Bitmap source = Noise(23, 11, 5);
  std::set<Color> sourceColours;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) sourceColours.insert(source.Pixel(x, y));
  }
  for (const Size size : {Size{5, 3}, Size{23, 40}, Size{71, 11}, Size{100, 87}, Size{24, 12}}) {
    Bitmap out;
    ASSERT_TRUE(StretchToSize(source, size.width, size.height, out));
    std::set<Color> outColours;
    for (int y = 0; y < out.Height(); ++y) {
      for (int x = 0; x < out.Width(); ++x) outColours.insert(out.Pixel(x, y));
    }
    // Every output colour must already occur in the source; nearest-pixel sampling never blends.
    for (const Color c : outColours) EXPECT_TRUE(sourceColours.count(c)) << std::hex << c;
    // When neither side shrinks, each source pixel's centre range holds at least one output
    // centre, so no colour is lost. {24, 12} is one pixel larger on each side.
    if (size.width >= source.Width() && size.height >= source.Height()) {
      EXPECT_EQ(outColours, sourceColours) << size.width << "x" << size.height;
    }
  }
}

// The editor enlarges the picture so its longer side is 450 and reduces it
// again at every commit; an unchanged picture must come back unchanged.
TEST(StretchToSize, EnlargingAndReducingAgainGivesTheOriginal) {
  for (const Size size : {Size{100, 25}, Size{25, 100}, Size{200, 150}, Size{37, 13}, Size{450, 1},
                          Size{1, 1}, Size{449, 450}}) {
    const Bitmap original = Noise(size.width, size.height, 11);
    const bool wide = size.width >= size.height;
    // Worked sizes: 100x25 is wide, so it becomes 450 by 25*450/100 = 112. 37x13 becomes 450 by
    // 5850/37 = 158. 449x450 is tall and stays 449x450.
    const int zoomedW = wide ? 450 : size.width * 450 / size.height;
    const int zoomedH = wide ? size.height * 450 / size.width : 450;
    Bitmap zoomed;
    // max(..., 1) keeps a side at 1 if the integer division ever gives 0.
    ASSERT_TRUE(StretchToSize(original, std::max(zoomedW, 1), std::max(zoomedH, 1), zoomed));
    Bitmap back;
    ASSERT_TRUE(StretchToSize(zoomed, size.width, size.height, back));
    EXPECT_TRUE(SamePicture(back, original)) << size.width << "x" << size.height;
  }
}

TEST(StretchToSize, RefusesBadSizesAndLeavesTheOutputAlone) {
  const Bitmap source = Noise(4, 3, 2);
  const Bitmap before = Noise(2, 2, 9);
  // Zero, negative and INT_MIN sides, one more than kMaxSide, and an INT_MAX height must all fail.
  for (const Size size : {Size{0, 5}, Size{5, 0}, Size{-1, 3}, Size{3, INT_MIN},
                          Size{Bitmap::kMaxSide + 1, 1}, Size{1, INT_MAX}}) {
    Bitmap out = before;
    EXPECT_FALSE(StretchToSize(source, size.width, size.height, out));
    // A refused stretch must not touch `out`, not even its size.
    EXPECT_TRUE(SamePicture(out, before));
  }
  Bitmap out = before;
  EXPECT_FALSE(StretchToSize(Bitmap(), 3, 3, out));
  // An empty source and a source zero pixels wide are refused too.
  EXPECT_FALSE(StretchToSize(Bitmap(0, 4), 3, 3, out));
  EXPECT_TRUE(SamePicture(out, before));
  // kMaxSide itself is accepted, so the limit is inclusive.
  EXPECT_TRUE(StretchToSize(source, Bitmap::kMaxSide, 1, out));
  EXPECT_EQ(out.Width(), Bitmap::kMaxSide);
}

TEST(StretchToSize, CarriesTheTransparencyMarks) {
  Bitmap fixed = FromArt({"RG", "BY"});
  fixed.SetTransparentColor(0x00FF00);
  Bitmap out = FromArt({"."});
  ASSERT_TRUE(StretchToSize(fixed, 4, 4, out));
  EXPECT_TRUE(out.Transparent());
  EXPECT_TRUE(out.HasFixedTransparentColor());
  EXPECT_EQ(out.TransparentColor(), 0x00FF00u);

  Bitmap automatic = FromArt({"RG", "BY"});
  automatic.SetTransparent(true);
  // `out` is given a fixed colour first. The stretch must clear it, because the source is in
  // automatic mode.
  out.SetTransparentColor(0x123456);
  ASSERT_TRUE(StretchToSize(automatic, 3, 3, out));
  EXPECT_TRUE(out.Transparent());
  EXPECT_FALSE(out.HasFixedTransparentColor());
  // The 3x3 result's bottom row samples source row floor(2.5 * 2 / 3) = 1. Its left pixel is
  // therefore the source's "B".
  EXPECT_EQ(out.TransparentColor(), 0xFF0000u);  // its own bottom-left pixel

  ASSERT_TRUE(StretchToSize(FromArt({"RG"}), 3, 1, out));
  // An opaque source makes the output opaque again, even though `out` was transparent before.
  EXPECT_FALSE(out.Transparent());
}

TEST(StretchToSize, MayWriteOverItsSource) {
  Bitmap b = FromArt({"RG", "BY"});
  // Source and output are the same object; the result must still come from the unchanged source.
  ASSERT_TRUE(StretchToSize(b, 4, 2, b));
  EXPECT_TRUE(MatchesArt(b, {"RRGG", "BBYY"}));
}

TEST(CanvasDraw, TransparentPicturesSkipTheirTransparentColour) {
  Bitmap sprite = FromArt({"GRG", "GRG", "BGG"});
  Bitmap opaque(5, 4);
  Canvas(opaque).Draw(1, 1, sprite);
  EXPECT_TRUE(MatchesArt(opaque, {".....", ".GRG.", ".GRG.", ".BGG."}));

  sprite.SetTransparent(true);  // bottom-left pixel: blue
  Bitmap automatic(5, 4);
  Canvas(automatic).Draw(1, 1, sprite);
  // Automatic transparency takes the bottom-left colour, B. So only that pixel is skipped.
  EXPECT_TRUE(MatchesArt(automatic, {".....", ".GRG.", ".GRG.", "..GG."}));

  sprite.SetTransparentColor(0x00FF00);
  Bitmap fixed(5, 4);
  Canvas(fixed).Draw(1, 1, sprite);
  // A fixed colour of 0x00FF00 skips every G pixel instead.
  EXPECT_TRUE(MatchesArt(fixed, {".....", "..R..", "..R..", ".B..."}));
}

TEST(CanvasDraw, CutsAtTheEdges) {
  const Bitmap sprite = FromArt({"RGB", "YRG", "BYR"});
  Bitmap b(4, 3);
  Canvas c(b);
  // The offset (-1,-1) shows the sprite's lower-right 2x2, "RG"/"YR". The offset (3,2) shows only
  // the sprite's top-left R. The INT_MAX and INT_MIN offsets must draw nothing without
  // overflowing.
  c.Draw(-1, -1, sprite);
  c.Draw(3, 2, sprite);
  c.Draw(INT_MAX, 0, sprite);
  c.Draw(INT_MIN, INT_MIN, sprite);
  c.Draw(0, INT_MAX - 1, sprite);
  EXPECT_TRUE(MatchesArt(b, {"RG..", "YR..", "...R"}));
}

TEST(CanvasDraw, ItsOwnPictureIsReadBeforeItIsWritten) {
  Bitmap b = FromArt({"RGBY"});
  Canvas c(b);
  // Copying in place left to right would smear R across as "RRRR". "RRGB" shows the whole source
  // was read first.
  c.Draw(1, 0, b);
  EXPECT_TRUE(MatchesArt(b, {"RRGB"}));
  // Copies columns 1..3 of "RRGB" ("RGB") onto columns 0..2, so the last B stays.
  c.CopyRect({0, 0, 3, 1}, b, {1, 0, 4, 1});
  EXPECT_TRUE(MatchesArt(b, {"RGBB"}));
}

TEST(CanvasStretchDraw, StretchesIntoTheRectangle) {
  Bitmap sprite = FromArt({"RG", "BY"});
  Bitmap b(6, 5);
  Canvas c(b);
  // Two columns become four by doubling. Two rows become three: centres 0.5, 1.5 and 2.5 map to
  // rows 0.33, 1 and 1.67, giving R, B and B.
  c.StretchDraw({1, 1, 5, 4}, sprite);
  EXPECT_TRUE(MatchesArt(b, {"......", ".RRGG.", ".BBYY.", ".BBYY.", "......"}));

  sprite.SetTransparentColor(0x00FFFF);
  Bitmap t(6, 5);
  Canvas(t).StretchDraw({1, 1, 5, 4}, sprite);
  EXPECT_TRUE(MatchesArt(t, {"......", ".RRGG.", ".BB...", ".BB...", "......"}));

  Bitmap none(3, 2);
  Canvas n(none);
  // Inverted rectangles, zero-height rectangles and empty sources draw nothing.
  n.StretchDraw({2, 0, 1, 2}, sprite);   // inverted
  n.StretchDraw({0, 1, 3, 1}, sprite);   // no height
  n.StretchDraw({0, 0, 3, 2}, Bitmap());  // empty source
  EXPECT_TRUE(MatchesArt(none, {"...", "..."}));
}

TEST(CanvasStretchDraw, ClippingKeepsTheSamplingOfTheWholeRectangle) {
  const Bitmap sprite = Noise(7, 5, 4);
  const Rect dest{-9, -4, 14, 11};
  Bitmap small(8, 6);
  // The target rectangle overhangs the picture on every side. Drawing the same rectangle shifted
  // by (20, 10) on a larger picture and cutting out the window must give identical pixels, so
  // clipping cannot change which source pixel each target pixel samples.
  Canvas(small).StretchDraw(dest, sprite);
  Bitmap large(40, 30);
  Canvas(large).StretchDraw({dest.left + 20, dest.top + 10, dest.right + 20, dest.bottom + 10},
                            sprite);
  Bitmap window(8, 6);
  Canvas(window).CopyRect({0, 0, 8, 6}, large, {20, 10, 28, 16});
  EXPECT_TRUE(SamePicture(small, window));

  Bitmap huge(4, 4);
  // A rectangle spanning almost 2^32 pixels each way must not overflow. The picture's 4x4 pixels
  // all fall near the rectangle's middle.
  Canvas(huge).StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, sprite);
  // The middle source pixel lies under the whole picture.
  EXPECT_EQ(huge.Pixel(0, 0), sprite.Pixel(3, 2));
  EXPECT_EQ(huge.Pixel(3, 3), sprite.Pixel(3, 2));
}

TEST(CanvasCopyRect, CopiesAndStretchesPlainly) {
  Bitmap source = FromArt({"RGBY", "#RGB", "Y#RG"});
  source.SetTransparentColor(0x0000FF);  // CopyRect ignores transparency

  Bitmap same(3, 3);
  // Equal sizes copy pixel for pixel: source columns 1..2 of rows 0..1 land at columns 0..1 of
  // rows 1..2.
  Canvas(same).CopyRect({0, 1, 2, 3}, source, {1, 0, 3, 2});
  EXPECT_TRUE(MatchesArt(same, {"...", "GB.", "RG."}));

  Bitmap stretched(4, 2);
  // The 2x1 region "#R" is stretched to 4x2 by doubling each pixel both ways.
  Canvas(stretched).CopyRect({0, 0, 4, 2}, source, {0, 1, 2, 2});
  EXPECT_TRUE(MatchesArt(stretched, {"##RR", "##RR"}));

  // The part of `from` outside the source leaves the target alone.
  Bitmap partly(4, 3, 0x00FF00);
  // The region's row -1 and columns 4..5 lie outside the 4x3 source, so target row 0 and columns
  // 2..3 keep their G. Target rows 1 and 2 take source columns 2..3 of rows 0 and 1: "BY" and
  // "GB".
  Canvas(partly).CopyRect({0, 0, 4, 3}, source, {2, -1, 6, 2});
  EXPECT_TRUE(MatchesArt(partly, {"GGGG", "BYGG", "GBGG"}));
}

}  // namespace
}  // namespace glintex
