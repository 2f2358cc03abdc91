#include "picture/Bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace glintex {
namespace {

TEST(Bitmap, PixelsAreStoredAsRedGreenBlueTopDown) {
  Bitmap b(3, 2, 0x000000);
  b.SetPixel(2, 1, MakeColor(10, 20, 30));
  EXPECT_EQ(b.Pixel(2, 1), 0x1E140Au);
  const std::uint8_t* p = b.Row(1) + 6;
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 30);
}

TEST(Bitmap, OutsideAccessIsHarmless) {
  Bitmap b(2, 2, 0x123456);
  b.SetPixel(-1, 0, 0);
  b.SetPixel(2, 0, 0);
  EXPECT_EQ(b.Pixel(-1, 0), kNoColor);
  EXPECT_EQ(b.Pixel(0, 2), kNoColor);
  EXPECT_EQ(b.Pixel(1, 1), 0x123456u);
}

TEST(Bitmap, TransparentColourDefaultsToBottomLeftPixel) {
  Bitmap b(2, 2, 0xFFFFFF);
  EXPECT_FALSE(b.Transparent());
  b.SetPixel(0, 1, 0x00FF00);
  b.SetTransparent(true);
  EXPECT_EQ(b.TransparentColor(), 0x00FF00u);
  b.SetTransparentColor(0x0000FF);
  EXPECT_EQ(b.TransparentColor(), 0x0000FFu);
  b.ClearFixedTransparentColor();
  EXPECT_EQ(b.TransparentColor(), 0x00FF00u);
}

TEST(Bitmap, RefusesSizesOutOfRange) {
  EXPECT_THROW(Bitmap(-1, 5), std::invalid_argument);
  EXPECT_THROW(Bitmap(Bitmap::kMaxSide + 1, 1), std::invalid_argument);
  EXPECT_NO_THROW(Bitmap(0, 0));
}

}  // namespace
}  // namespace glintex
