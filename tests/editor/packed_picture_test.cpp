// Snapshots come back bit for bit whatever the picture, and pictures the
// editor makes (enlarged, with runs and repeated rows) take far less room
// than their raw pixels while noise costs at most a byte a row more.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/PackedPicture.h"
#include "EditorFixture.h"

namespace glintex {
namespace {

Bitmap Gradient(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, MakeColor(y * 255 / height, 128, 255 - y));
  }
  return b;
}

Bitmap Enlarged(const Bitmap& small) {
  Bitmap big;
  EXPECT_TRUE(StretchToSize(small, 450, small.Height() * 450 / small.Width(), big));
  return big;
}

Bitmap Noise(int width, int height) {
  std::mt19937 random(7);
  Bitmap b(width, height);
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height * 3; ++i) {
    b.Data()[i] = static_cast<std::uint8_t>(random());
  }
  return b;
}

// Noise rows between rows of long runs and rows repeated, and rows that
// differ from the row above in their first pixel, their last pixel, a short
// span of runs and a span of noise.
Bitmap Mixed() {
  Bitmap b(300, 14, 0x204060);  // runs longer than the 256 a run holds
  const Bitmap noise = Noise(300, 1);
  for (int y : {3, 7, 8}) std::copy(noise.Row(0), noise.Row(0) + noise.Stride(), b.Row(y));
  b.SetPixel(0, 5, 0x000001);
  b.SetPixel(299, 10, 0xFFFFFF);
  for (int x = 100; x < 112; ++x) b.SetPixel(x, 11, 0x0000FF);
  std::copy(noise.Row(0) + 30, noise.Row(0) + 90, b.Row(13) + 150);
  return b;
}

struct Case {
  std::string name;
  Bitmap picture;
};

std::vector<Case> Cases() {
  return {{"gradient", Gradient(100, 25)},
          {"enlarged pattern", Enlarged(testing::Pattern(100, 25))},
          {"enlarged gradient", Enlarged(Gradient(100, 100))},
          {"noise", Noise(450, 450)},
          {"mixed", Mixed()},
          {"one pixel", Bitmap(1, 1, 0x010203)},
          {"one column", testing::Pattern(1, 9)},
          {"empty", Bitmap()}};
}

TEST(PackedPicture, UnpacksExactlyWhatWasPacked) {
  std::vector<std::uint8_t> scratch;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    PackedPicture packed;
    packed.Pack(c.picture, scratch);
    Bitmap out(3, 3, 0xABCDEF);  // another size: the unpack resizes it
    ASSERT_TRUE(packed.Unpack(out));
    EXPECT_EQ(out.Width(), c.picture.Width());
    EXPECT_EQ(out.Height(), c.picture.Height());
    EXPECT_TRUE(out == c.picture);
  }
}

TEST(PackedPicture, ASlotRepackedWithAnotherPictureHoldsOnlyTheNewOne) {
  std::vector<std::uint8_t> scratch;
  PackedPicture packed;
  packed.Pack(Noise(450, 450), scratch);
  const Bitmap small = Enlarged(Gradient(100, 25));
  packed.Pack(small, scratch);
  Bitmap out;
  ASSERT_TRUE(packed.Unpack(out));
  EXPECT_TRUE(out == small);
  EXPECT_LT(packed.MemoryBytes(), small.Stride() * 10) << "the noise's room was given back";
}

TEST(PackedPicture, EnlargedPicturesShrinkAndNoiseStaysNearItsRawSize) {
  std::vector<std::uint8_t> scratch;
  PackedPicture packed;

  const Bitmap enlarged = Enlarged(testing::Pattern(100, 100));
  packed.Pack(enlarged, scratch);
  const std::size_t raw = enlarged.Stride() * static_cast<std::size_t>(enlarged.Height());
  EXPECT_LT(packed.MemoryBytes() * 10, raw);

  const Bitmap noise = Noise(450, 450);
  packed.Pack(noise, scratch);
  EXPECT_LE(packed.MemoryBytes(), (noise.Stride() + 1) * 450);
}

TEST(PackedPicture, NothingPackedRestoresNothing) {
  PackedPicture packed;
  Bitmap out(2, 2, 0x112233);
  EXPECT_FALSE(packed.Unpack(out));
  EXPECT_TRUE(out == Bitmap(2, 2, 0x112233));
}

}  // namespace
}  // namespace glintex
