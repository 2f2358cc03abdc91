#include "picture/WebpEncoder.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/PictureError.h"

namespace glintex {
namespace {

// A file decoded back by libwebp's own decoder.
struct Decoded {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;     // the file declares alpha
  bool lossless = false;     // the file is VP8L
  std::vector<std::uint8_t> rgba;
};

Decoded Decode(const std::string& file) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, file.size(), &features) != VP8_STATUS_OK) {
    ADD_FAILURE() << "libwebp does not read the file's header";
    return {};
  }
  Decoded out;
  const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> pixels(
      WebPDecodeRGBA(data, file.size(), &out.width, &out.height), &WebPFree);
  if (!pixels) {
    ADD_FAILURE() << "libwebp does not decode the file";
    return {};
  }
  out.hasAlpha = features.has_alpha != 0;
  out.lossless = features.format == 2;
  out.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(out.width) * out.height * 4);
  return out;
}

// Compares every pixel and alpha byte; names the first one that differs.
testing::AssertionResult SamePixels(const Decoded& got, const Bitmap& picture,
                                    const std::vector<std::uint8_t>& alpha) {
  if (got.width != picture.Width() || got.height != picture.Height()) {
    return testing::AssertionFailure() << "size " << got.width << "x" << got.height << ", expected "
                                       << picture.Width() << "x" << picture.Height();
  }
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, ++i) {
      const std::uint8_t* p = got.rgba.data() + i * 4;
      const std::uint8_t* want = row + x * 3;
      if (p[0] != want[0] || p[1] != want[1] || p[2] != want[2] || p[3] != alpha[i]) {
        return testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << int{p[0]} << "," << int{p[1]} << ","
               << int{p[2]} << " alpha " << int{p[3]} << "; expected " << int{want[0]} << ","
               << int{want[1]} << "," << int{want[2]} << " alpha " << int{alpha[i]};
      }
    }
  }
  return testing::AssertionSuccess();
}

// Smooth gradients with noise on top, as anti-aliased captions on a button
// give: every predictor and colour transform of the encoder gets work.
Bitmap Busy(int w, int h, unsigned seed = 1) {
  Bitmap b(w, h);
  unsigned v = seed * 2654435761u;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      v = v * 1103515245u + 12345u;
      b.SetPixel(x, y, MakeColor(x * 3 + static_cast<int>(v >> 29), y * 7, (x ^ y) * 5 + static_cast<int>(v >> 30)));
    }
  }
  return b;
}

std::vector<std::uint8_t> Opaque(const Bitmap& b) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(b.Width()) * b.Height(), 255);
}

TEST(WebpEncoderTest, OpaquePictureComesBackExactlyWithoutAlpha) {
  const Bitmap picture = Busy(97, 31);
  const Decoded back = Decode(EncodeWebpLossless(picture));
  EXPECT_TRUE(back.lossless);
  EXPECT_FALSE(back.hasAlpha);
  EXPECT_TRUE(SamePixels(back, picture, Opaque(picture)));
}

// The transparent colour differs from its neighbours in one channel and from
// its own byte-swapped form, so a mix-up of red and blue or a near match
// shows; the clear pixels must keep their colour under alpha 0.
TEST(WebpEncoderTest, TransparentColourBecomesClearAndKeepsItsColour) {
  const Color key = MakeColor(0x12, 0x34, 0x56);
  const Color lookalikes[] = {MakeColor(0x56, 0x34, 0x12), MakeColor(0x12, 0x34, 0x57),
                              MakeColor(0x13, 0x34, 0x56), MakeColor(0x12, 0x35, 0x56)};
  struct Case {
    const char* name;
    bool fixed;  // SetTransparentColor, or the bottom-left pixel's colour
  };
  for (const Case& c : {Case{"fixed colour", true}, Case{"bottom-left pixel", false}}) {
    SCOPED_TRACE(c.name);
    Bitmap picture = Busy(40, 12);
    std::vector<std::uint8_t> alpha = Opaque(picture);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const int pick = (x * 5 + y * 3) % 7;
        if (pick == 0 || (x == 0 && y == picture.Height() - 1)) {
          picture.SetPixel(x, y, key);
          alpha[static_cast<std::size_t>(y) * picture.Width() + x] = 0;
        } else if (pick <= 4) {
          picture.SetPixel(x, y, lookalikes[pick - 1]);
        }
      }
    }
    if (c.fixed) {
      picture.SetTransparentColor(key);
    } else {
      picture.SetTransparent(true);
    }

    const Decoded back = Decode(EncodeWebpLossless(picture));
    EXPECT_TRUE(back.hasAlpha);
    EXPECT_TRUE(SamePixels(back, picture, alpha));
  }
}

// Every alpha value, and colours under alpha 0 that differ from pixel to
// pixel; the given alpha wins over the picture's transparent colour.
TEST(WebpEncoderTest, GivenAlphaIsKeptByteForByte) {
  Bitmap picture = Busy(64, 17, 7);
  picture.SetTransparentColor(picture.Pixel(3, 3));
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(picture.Width()) * picture.Height());
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    alpha[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0 : i * 37);
  }
  const Decoded back = Decode(EncodeWebpLossless(picture, alpha));
  EXPECT_TRUE(back.hasAlpha);
  EXPECT_TRUE(SamePixels(back, picture, alpha));
}

// A picture sheet: rows of gradient buttons alike but for their "captions"
// (a few dark pixels of their own), with clear corners. On such pictures the
// encoder keeps another of its settings than on single buttons; both must
// give back the same pixels.
TEST(WebpEncoderTest, PictureSheetComesBack) {
  constexpr int kButtonWidth = 125;
  constexpr int kButtonHeight = 30;
  const Color clear = MakeColor(255, 255, 255);
  Bitmap sheet(kButtonWidth * 16, kButtonHeight * 4);
  std::vector<std::uint8_t> alpha = Opaque(sheet);
  unsigned v = 99;
  for (int y = 0; y < sheet.Height(); ++y) {
    for (int x = 0; x < sheet.Width(); ++x) {
      const int bx = x % kButtonWidth;
      const int by = y % kButtonHeight;
      const bool corner = (bx < 2 || bx >= kButtonWidth - 2) && (by < 2 || by >= kButtonHeight - 2);
      v = v * 1103515245u + 12345u;
      const bool caption = bx > 30 && bx < 95 && by > 10 && by < 20 && (v >> 27) == 0;
      Color c = MakeColor(200 - by * 3, 120 + by * 2, 40 + bx / 4);
      if (caption) c = MakeColor(20, 20, 40 + static_cast<int>(v >> 29));
      if (corner) {
        c = clear;
        alpha[static_cast<std::size_t>(y) * sheet.Width() + x] = 0;
      }
      sheet.SetPixel(x, y, c);
    }
  }
  sheet.SetTransparentColor(clear);
  EXPECT_TRUE(SamePixels(Decode(EncodeWebpLossless(sheet)), sheet, alpha));
}

TEST(WebpEncoderTest, SmallestAndLongestPicturesComeBack) {
  const int sizes[][2] = {{1, 1}, {16383, 1}, {1, 16383}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
    Bitmap picture = Busy(s[0], s[1], 3);
    picture.SetTransparent(true);  // the bottom-left pixel's colour is clear
    const Color key = picture.TransparentColor();
    std::vector<std::uint8_t> alpha = Opaque(picture);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.Pixel(x, y) == key) alpha[static_cast<std::size_t>(y) * picture.Width() + x] = 0;
      }
    }
    EXPECT_TRUE(SamePixels(Decode(EncodeWebpLossless(picture)), picture, alpha));
  }
}

TEST(WebpEncoderTest, RefusesWhatWebpCannotHold) {
  const Bitmap small(4, 3);
  const std::vector<std::uint8_t> short_alpha(11, 255);
  const std::vector<std::uint8_t> long_alpha(13, 255);
  struct Case {
    const char* name;
    Bitmap picture;
    std::span<const std::uint8_t> alpha;
  };
  const Case cases[] = {
      {"empty", Bitmap(), {}},
      {"no rows", Bitmap(5, 0), {}},
      {"too wide", Bitmap(16384, 1), {}},
      {"too high", Bitmap(1, 16384), {}},
      {"alpha too short", small, short_alpha},
      {"alpha too long", small, long_alpha},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(EncodeWebpLossless(c.picture, c.alpha), PictureError) << c.name;
  }
}

TEST(WebpEncoderTest, SameInputGivesSameBytes) {
  Bitmap picture = Busy(120, 30, 5);
  picture.SetTransparentColor(picture.Pixel(0, 0));
  EXPECT_EQ(EncodeWebpLossless(picture), EncodeWebpLossless(picture));
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(120) * 30);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(i * 11);
  EXPECT_EQ(EncodeWebpLossless(picture, alpha), EncodeWebpLossless(picture, alpha));
}

// A simple-format file: RIFF header whose size covers the rest, one VP8L
// chunk straight after it and nothing else (no VP8X, no metadata).
TEST(WebpEncoderTest, FileIsOneLosslessChunkInRiff) {
  Bitmap picture = Busy(50, 20);
  picture.SetTransparentColor(picture.Pixel(1, 1));
  for (const std::string& file : {EncodeWebpLossless(Busy(50, 20)), EncodeWebpLossless(picture)}) {
    ASSERT_GE(file.size(), 20u);
    EXPECT_EQ(file.substr(0, 4), "RIFF");
    EXPECT_EQ(file.substr(8, 8), "WEBPVP8L");
    const auto le32 = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(file[at + i]);
      return v;
    };
    EXPECT_EQ(le32(4), file.size() - 8);
    const std::uint32_t chunk = le32(16);
    EXPECT_EQ(20 + chunk + (chunk & 1), file.size());
  }
}

}  // namespace
}  // namespace glintex
