#include "picture/PngEncoder.h"

#include <gtest/gtest.h>

#include <string>

#include "picture/PictureError.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

Bitmap Noise(int w, int h, int seed) {
  Bitmap b(w, h);
  unsigned v = static_cast<unsigned>(seed) * 2654435761u;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      v = v * 1103515245u + 12345u;
      // Smooth rows with some noise, so every filter gets its turn.
      b.SetPixel(x, y, MakeColor(x * 2 + static_cast<int>(v >> 28), y * 5, (x ^ y) & 0xFF));
    }
  }
  return b;
}

TEST(PngEncoderTest, OneEncoderWritesManyPicturesOfAnySizeBitForBit) {
  PngEncoder encoder;
  std::string bytes;
  const int sizes[][2] = {{100, 25}, {1, 1}, {200, 150}, {100, 25}, {3, 400}};
  int seed = 0;
  for (const auto& s : sizes) {
    Bitmap picture = Noise(s[0], s[1], ++seed);
    if (seed % 2 == 0) picture.SetTransparentColor(picture.Pixel(0, 0));
    encoder.Encode(picture, bytes);
    const Bitmap back = DecodePng(bytes);
    EXPECT_TRUE(back == picture) << s[0] << "x" << s[1];
    EXPECT_EQ(back.HasFixedTransparentColor(), seed % 2 == 0);
    if (seed % 2 == 0) {
      EXPECT_EQ(back.TransparentColor(), picture.Pixel(0, 0));
    }
  }
  EXPECT_THROW(encoder.Encode(Bitmap(), bytes), PictureError);
}

}  // namespace
}  // namespace glintex
