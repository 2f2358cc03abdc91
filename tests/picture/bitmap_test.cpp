/*
 * Checks Bitmap's byte layout, its handling of out-of-range pixels, how its transparent colour is
 * chosen, its size limits, fills after a resize, and building from raw pixel bytes.
 */
#include "picture/Bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace glintex {
namespace {

// MakeColor puts red in the low byte, so (10, 20, 30) reads 0x1E140A; Row(1) + 6 is pixel x = 2 at
// three bytes per pixel, stored as red, green, blue.
TEST(Bitmap, PixelsAreStoredAsRedGreenBlueTopDown) {
  Bitmap b(3, 2, 0x000000);
  b.SetPixel(2, 1, MakeColor(10, 20, 30));
  EXPECT_EQ(b.Pixel(2, 1), 0x1E140Au);
  const std::uint8_t* p = b.Row(1) + 6;
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 30);
}

// Writes outside the picture are ignored, and reads outside it return kNoColor.
TEST(Bitmap, OutsideAccessIsHarmless) {
  Bitmap b(2, 2, 0x123456);
  b.SetPixel(-1, 0, 0);
  b.SetPixel(2, 0, 0);
  EXPECT_EQ(b.Pixel(-1, 0), kNoColor);
  EXPECT_EQ(b.Pixel(0, 2), kNoColor);
  EXPECT_EQ(b.Pixel(1, 1), 0x123456u);
}

// With no fixed colour, the transparent colour is the bottom-left pixel (0, height - 1); a fixed
// colour takes over until it is cleared.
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

// Negative sides or sides above kMaxSide throw; a 0 x 0 picture is allowed.
TEST(Bitmap, RefusesSizesOutOfRange) {
  EXPECT_THROW(Bitmap(-1, 5), std::invalid_argument);
  EXPECT_THROW(Bitmap(Bitmap::kMaxSide + 1, 1), std::invalid_argument);
  EXPECT_NO_THROW(Bitmap(0, 0));
}

// Grey fills take a one-byte path, other colours the per-pixel one; both
// must reach every byte, including after a resize that grows the picture.
TEST(Bitmap, FillReachesEveryPixel) {
  for (const Color fill : {Color{0xFFFFFF}, Color{0x000000}, Color{0x7F7F7F}, Color{0x123456},
                           Color{0x0000FF}}) {
    Bitmap b(2, 1, 0x010203);
    b.Resize(5, 3, fill);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) ASSERT_EQ(b.Pixel(x, y), fill) << std::hex << fill;
    }
  }
}

// The bytes must be exactly width x height x 3: a 2 x 1 picture needs 6, so 5 throws, and an empty
// vector fits 0 x 0.
TEST(Bitmap, FromPixelsTakesMatchingRowsOnly) {
  const Bitmap b = Bitmap::FromPixels(2, 1, {10, 20, 30, 40, 50, 60});
  EXPECT_EQ(b.Pixel(0, 0), MakeColor(10, 20, 30));
  EXPECT_EQ(b.Pixel(1, 0), MakeColor(40, 50, 60));
  EXPECT_THROW(Bitmap::FromPixels(2, 1, std::vector<std::uint8_t>(5)), std::invalid_argument);
  EXPECT_THROW(Bitmap::FromPixels(-1, 1, {}), std::invalid_argument);
  EXPECT_NO_THROW(Bitmap::FromPixels(0, 0, {}));
}

}  // namespace
}  // namespace glintex
