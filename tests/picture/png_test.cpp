/*
 * Tests DecodePng and EncodePng against pictures built by png_maker. A parameterised suite decodes
 * every legal colour type and bit depth, with and without Adam7, and compares each pixel with the
 * samples scaled to 0..255 and composited over white. Further tests cover the standard tRNS chunk
 * and a three-byte tRNS in truecolour pictures. Encoder tests check round trips and the chunk
 * layout. Damage tests cover truncation, flipped bytes, oversized or invalid headers and a chunk
 * cut off before the image data; each must end in PictureError or a usable picture, never a crash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "picture/PictureError.h"
#include "picture/PngCodec.h"
#include "png_maker.h"

namespace glintex {
namespace {

using testing::Chunk;
using testing::RawPng;

struct PngKind {
  int colorType;
  int bitDepth;
  bool interlaced;
};

// gtest test name, e.g. {0, 16, true} gives "type0_depth16_interlaced".
std::string Name(const PngKind& k) {
  return "type" + std::to_string(k.colorType) + "_depth" + std::to_string(k.bitDepth) +
         (k.interlaced ? "_interlaced" : "");
}

// Odd sizes leave Adam7 passes partly empty and rows not byte-aligned.
RawPng Picture(const PngKind& k, unsigned seed = 1) {
  RawPng png;
  png.width = 13;
  png.height = 7;
  png.colorType = k.colorType;
  png.bitDepth = k.bitDepth;
  png.interlaced = k.interlaced;
  if (k.colorType == 3) {
    // The palette gets 2^bitDepth entries, so FillPattern's limit, the palette size, lets every
    // index of the depth occur.
    for (int i = 0; i < (1 << k.bitDepth); ++i) {
      png.palette.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                             static_cast<std::uint8_t>(i * 5 + 3)});
    }
  }
  testing::FillPattern(png, seed);
  return png;
}

// The colour a pixel should decode to, unrounded: samples scaled to 0..255,
// alpha composited over white.
std::array<double, 3> Expected(const RawPng& png, int x, int y, int keyEntry = -1) {
  const int channels = testing::ChannelsOf(png.colorType);
  const std::uint16_t* s = png.samples.data() + (static_cast<std::size_t>(y) * png.width + x) * channels;
  // E.g. depth 2: max is 3, so sample 2 scales to 170.
  const double max = (1 << png.bitDepth) - 1;
  auto over = [](double c, double a) { return 255.0 * (c * a + (1.0 - a)); };
  switch (png.colorType) {
    // A grey or truecolour key does not change the expected colour; keyed pixels keep their own
    // colour, and only the bitmap's transparency records the key.
    case 0: return {s[0] / max * 255, s[0] / max * 255, s[0] / max * 255};
    case 2: return {s[0] / max * 255, s[1] / max * 255, s[2] / max * 255};
    case 3: {
      const auto& e = png.palette[s[0]];
      // Entries beyond the tRNS list are opaque. The key entry is treated as opaque because its
      // pixels keep their palette colour.
      const double a = s[0] < png.paletteAlpha.size() && s[0] != keyEntry ? png.paletteAlpha[s[0]] / 255.0 : 1.0;
      return {over(e[0] / 255.0, a), over(e[1] / 255.0, a), over(e[2] / 255.0, a)};
    }
    case 4: {
      const double g = over(s[0] / max, s[1] / max);
      return {g, g, g};
    }
    default:
      return {over(s[0] / max, s[3] / max), over(s[1] / max, s[3] / max), over(s[2] / max, s[3] / max)};
  }
}

// Compares every pixel with the expected colour; lists the first few misses.
::testing::AssertionResult Matches(const Bitmap& got, const RawPng& png, double tolerance, int keyEntry = -1) {
  // The size is checked first so the Row(y) and x indexing below stays inside the bitmap.
  if (got.Width() != png.width || got.Height() != png.height) {
    return ::testing::AssertionFailure() << "size " << got.Width() << " x " << got.Height();
  }
  std::ostringstream misses;
  int count = 0;
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) {
      const auto want = Expected(png, x, y, keyEntry);
      // Treats each decoded row as three bytes per pixel: red, green, blue.
      const std::uint8_t* p = got.Row(y) + x * 3;
      for (int c = 0; c < 3; ++c) {
        // Every miss is counted, but only the first five are described; the short-circuit
        // increments count only on a miss.
        if (std::fabs(p[c] - want[c]) > tolerance && ++count <= 5) {
          misses << " (" << x << "," << y << ") channel " << c << ": got " << int{p[c]} << " want "
                 << want[c] << ";";
        }
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " channel values differ:" << misses.str();
}

class PngEveryKind : public ::testing::TestWithParam<PngKind> {};

TEST_P(PngEveryKind, DecodesToTheScaledColours) {
  const RawPng png = Picture(GetParam());
  const Bitmap got = DecodePng(testing::MakePng(png));
  const bool alpha = GetParam().colorType == 4 || GetParam().colorType == 6;
  // Scaling rounds to nearest (within half a step); alpha compositing may
  // round one step either way.
  EXPECT_TRUE(Matches(got, png, alpha ? 1.0 : 0.5));
  // Without tRNS the bitmap is not transparent, even when the file has an alpha channel, because
  // alpha is composited away.
  EXPECT_FALSE(got.Transparent());
}

// The bit depths PNG allows for each colour type, each with and without interlacing: 15 pairs, 30
// cases.
std::vector<PngKind> EveryKind() {
  const std::vector<std::pair<int, std::vector<int>>> depths = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  std::vector<PngKind> kinds;
  for (const auto& [type, list] : depths) {
    for (int depth : list) {
      kinds.push_back({type, depth, false});
      kinds.push_back({type, depth, true});
    }
  }
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(AllColourTypes, PngEveryKind, ::testing::ValuesIn(EveryKind()),
                         [](const auto& p) { return Name(p.param); });

TEST(PngAlpha, CompositesOverWhite) {
  RawPng png;
  png.width = 4;
  png.colorType = 6;
  // Worked example: the third pixel is black at alpha 128, giving 255 * (1 - 128/255) = 127. The
  // fourth pixel has alpha 64: red 200 * 64/255 + 191 = 241.2, giving 241; green gives 216 and
  // blue 191. Alpha 0 gives white and alpha 255 the pixel's own colour.
  png.samples = {10, 20, 30, 0,  10, 20, 30, 255,  0, 0, 0, 128,  200, 100, 0, 64};
  const Bitmap got = DecodePng(testing::MakePng(png));
  EXPECT_EQ(got.Pixel(0, 0), MakeColor(255, 255, 255));
  EXPECT_EQ(got.Pixel(1, 0), MakeColor(10, 20, 30));
  EXPECT_EQ(got.Pixel(2, 0), MakeColor(127, 127, 127));
  EXPECT_EQ(got.Pixel(3, 0), MakeColor(241, 216, 191));
}

struct KeyCase {
  const char* name;
  RawPng png;
  std::optional<Color> key;
  int keyEntry;  // palette entry whose pixels keep their colour, or -1
};

std::vector<KeyCase> KeyCases() {
  std::vector<KeyCase> cases;
  auto add = [&](const char* name, PngKind kind, auto setup, std::optional<Color> key, int keyEntry = -1) {
    RawPng png = Picture(kind, 7);
    setup(png);
    cases.push_back({name, png, key, keyEntry});
  };
  add("Rgb8", {2, 8, false}, [](RawPng& p) { p.transparentSample = {{10, 20, 30}}; }, MakeColor(10, 20, 30));
  // 16-bit keys reduce to 8 bits: 0xFFFF to 255, 0x1414 to 20, 0x8080 to 128.
  add("Rgb16", {2, 16, true}, [](RawPng& p) { p.transparentSample = {{0xFFFF, 0x0101 * 20, 0x8080}}; },
      MakeColor(255, 20, 128));
  add("Gray8", {0, 8, false}, [](RawPng& p) { p.transparentSample = {{77, 0, 0}}; }, MakeColor(77, 77, 77));
  // Grey 2 of maximum 3 scales to 170; in Gray16, 0x4000 scales to 63.75, which rounds to 64.
  add("Gray2", {0, 2, false}, [](RawPng& p) { p.transparentSample = {{2, 0, 0}}; }, MakeColor(170, 170, 170));
  add("Gray16", {0, 16, false}, [](RawPng& p) { p.transparentSample = {{0x4000, 0, 0}}; },
      MakeColor(64, 64, 64));
  // Entry 2 is the only fully clear entry, so it becomes the key with its palette colour (2*37,
  // 255 - 22, 13).
  add("PaletteOneClearEntry", {3, 4, false}, [](RawPng& p) { p.paletteAlpha = {255, 255, 0}; },
      MakeColor(74, 233, 13), 2);
  // Entry 1 is the only zero alpha and becomes the key; entries 0 and 3 are partly clear and are
  // composited over white.
  add("PaletteClearAndPartEntries", {3, 8, false}, [](RawPng& p) { p.paletteAlpha = {128, 0, 255, 30}; },
      MakeColor(37, 244, 8), 1);
  // With two clear entries there is no single key colour, so the picture is not transparent and
  // both entries composite to white.
  add("PaletteTwoClearEntriesAreWhite", {3, 2, true}, [](RawPng& p) { p.paletteAlpha = {0, 0}; }, std::nullopt);
  add("PaletteOpaqueAlphas", {3, 1, false}, [](RawPng& p) { p.paletteAlpha = {255, 255}; }, std::nullopt);
  return cases;
}

TEST(PngTransparentColour, StandardChunkGivesTheFixedColour) {
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.name);
    const Bitmap got = DecodePng(testing::MakePng(c.png));
    EXPECT_TRUE(Matches(got, c.png, 1.0, c.keyEntry));
    EXPECT_EQ(got.Transparent(), c.key.has_value());
    if (c.key) {
      EXPECT_TRUE(got.HasFixedTransparentColor());
      EXPECT_EQ(got.TransparentColor(), *c.key);
    }
  }
}

// An RGB PNG with a non-standard three-byte tRNS spliced in where `before` starts.
std::string WithByteTrns(int bitDepth, const char* before, bool badCrc, RawPng* png) {
  *png = Picture({2, bitDepth, false}, 3);
  // A standard RGB tRNS holds three 16-bit values in six bytes. This one holds three bytes, and
  // `before` decides whether it sits before the image data or after it.
  return testing::InsertChunk(testing::MakePng(*png), before, Chunk("tRNS", "\x0C\x22\xF0", badCrc));
}

TEST(PngTransparentColour, ThreeByteChunkInTruecolourIsAccepted) {
  for (int depth : {8, 16}) {
    SCOPED_TRACE(depth);
    RawPng png;
    const Bitmap got = DecodePng(WithByteTrns(depth, "IDAT", false, &png));
    EXPECT_TRUE(Matches(got, png, 0.5));
    ASSERT_TRUE(got.Transparent());
    // The three bytes are taken as the 8-bit colour even for the 16-bit picture.
    EXPECT_EQ(got.TransparentColor(), MakeColor(0x0C, 0x22, 0xF0));
  }
}

TEST(PngTransparentColour, ThreeByteChunkWithBadChecksumOrAfterDataIsIgnored) {
  RawPng png;
  // A damaged checksum, or a position after the image data, makes the chunk ignored without losing
  // the picture.
  const Bitmap damaged = DecodePng(WithByteTrns(8, "IDAT", true, &png));
  EXPECT_TRUE(Matches(damaged, png, 0.5));
  EXPECT_FALSE(damaged.Transparent());
  const Bitmap late = DecodePng(WithByteTrns(8, "IEND", false, &png));
  EXPECT_TRUE(Matches(late, png, 0.5));
  EXPECT_FALSE(late.Transparent());
}

Bitmap Sample(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    // Channel values stay below 256 for the sizes used here, e.g. 6 x 5 gives at most 200, 240 and
    // 225.
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 40, y * 60, (x + y) * 25));
  }
  return b;
}

TEST(PngWrite, RoundTripsPixelsAndTransparentColour) {
  Bitmap plain = Sample(5, 4);
  Bitmap back = DecodePng(EncodePng(plain));
  EXPECT_EQ(back, plain);
  EXPECT_FALSE(back.Transparent());

  Bitmap fixed = plain;
  fixed.SetTransparentColor(MakeColor(1, 2, 3));
  back = DecodePng(EncodePng(fixed));
  EXPECT_EQ(back, plain);
  EXPECT_TRUE(back.Transparent());
  EXPECT_EQ(back.TransparentColor(), MakeColor(1, 2, 3));

  // Without a fixed colour the bottom-left pixel's colour is written.
  Bitmap automatic = plain;
  automatic.SetTransparent(true);
  back = DecodePng(EncodePng(automatic));
  // Bottom-left is (0, height - 1), here (0, 3).
  EXPECT_EQ(back.TransparentColor(), plain.Pixel(0, 3));
}

TEST(PngWrite, WritesEightBitTruecolourAndStandardTrns) {
  // More colours than a palette holds.
  Bitmap b(20, 20);
  // 20 x 20 gives up to 400 distinct colours, more than the 256 a palette holds, so the encoder
  // must write truecolour.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) b.SetPixel(x, y, MakeColor(x * 12, y * 12, x + y));
  }
  b.SetTransparentColor(MakeColor(0xAB, 0xCD, 0xEF));
  const std::string png = EncodePng(b);
  const auto chunks = testing::ListChunks(png);
  ASSERT_GE(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  // IHDR data starts 8 bytes after the chunk's offset; bit depth and colour type follow the 8
  // bytes of width and height.
  EXPECT_EQ(png.substr(chunks[0].offset + 8 + 8, 2), std::string("\x08\x02", 2));  // depth 8, RGB
  EXPECT_EQ(chunks[1].type, "tRNS");
  // Length 6, then each 8-bit channel as a 16-bit big-endian value with a zero high byte.
  EXPECT_EQ(png.substr(chunks[1].offset, 14), std::string("\0\0\0\x06tRNS\0\xAB\0\xCD\0\xEF", 14));
  EXPECT_EQ(chunks.back().type, "IEND");
  EXPECT_THROW(EncodePng(Bitmap()), PictureError);
}

TEST(PngDamage, EveryTruncationIsAnErrorOrTheWholePicture) {
  Bitmap b = Sample(6, 5);
  b.SetTransparentColor(0x102030);
  const std::string png = EncodePng(b);
  // Every prefix shorter than the IEND offset, including the empty one, must fail; every longer
  // prefix still holds all image data.
  const std::size_t iend = testing::ListChunks(png).back().offset;
  for (std::size_t n = 0; n < png.size(); ++n) {
    SCOPED_TRACE(n);
    if (n < iend) {
      EXPECT_THROW(DecodePng(std::string_view(png).substr(0, n)), PictureError);
    } else {
      // Only the end marker is missing: every pixel is there.
      EXPECT_EQ(DecodePng(std::string_view(png).substr(0, n)), b);
    }
  }
}

TEST(PngDamage, CorruptedBytesNeverCrash) {
  const std::string png = testing::MakePng(Picture({3, 4, true}, 5));
  for (std::size_t i = 0; i < png.size(); ++i) {
    // Flips the lowest bit, the highest bit, or all eight bits of each byte in turn. Any exception
    // other than PictureError fails the test.
    for (int flip : {0x01, 0x80, 0xFF}) {
      std::string bad = png;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      try {
        const Bitmap got = DecodePng(bad);
        EXPECT_FALSE(got.Empty());
      } catch (const PictureError&) {
      }
    }
  }
}

TEST(PngDamage, SizesAreCheckedBeforeDecoding) {
  // Four zero bytes: a filter byte and one RGB pixel, enough only for a 1 x 1 picture.
  const std::string row = testing::Deflate(std::string(4, '\0'));
  struct Case {
    std::uint32_t width, height;
    const char* message;
  };
  // Sides up to 16384 and up to 64 megapixels in all (8192 x 8192) pass the
  // header; such a picture is then refused for its far too short image data.
  for (const Case& c : {Case{20000, 1, "too large"}, Case{1, 16385, "too large"}, Case{0, 5, "no pixels"},
                        Case{0x80000000u, 1, "too large"}, Case{9000, 9000, "too large"},
                        Case{16384, 4097, "too large"}, Case{16384, 16384, "too large"},
                        Case{8192, 8192, "too short"}}) {
    // 64 megapixels is 67,108,864 pixels: 9000 x 9000 (81,000,000) and 16384 x 4097 (16,384 over
    // the limit) are refused, while 8192 x 8192 is exactly at the limit and fails only on the
    // short IDAT.
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    try {
      DecodePng(testing::HandMadePng(c.width, c.height, 8, 2, row), "big.png");
      ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The file name passed to DecodePng must appear quoted in the message.
      EXPECT_NE(std::string(e.what()).find("\"big.png\""), std::string::npos) << e.what();
    }
  }
}

TEST(PngDamage, ChunkCutOffBeforeImageDataIsRefusedBeforeLibpngAllocatesIt) {
  // A tEXt chunk claiming almost 2 GB in a file of a few dozen bytes.
  std::string png = testing::HandMadePng(4, 4, 8, 2, testing::Deflate(std::string(4 * 13, '\0')));
  // Length field 0x75000025 (1,962,934,309 bytes), type tEXt and only three data bytes.
  png = testing::InsertChunk(png, "IDAT", std::string("\x75\x00\x00\x25tEXtabc", 11));
  // Keeps the type and its three data bytes, dropping the IDAT and IEND that followed.
  png.resize(png.find("tEXt") + 7);
  try {
    DecodePng(png);
    ADD_FAILURE() << "no error";
  } catch (const PictureError& e) {
    EXPECT_STREQ(e.what(), "PNG data is truncated (a tEXt chunk is cut off)");
  }
}

TEST(PngDamage, BadHeadersAreErrors) {
  const std::string row = testing::Deflate(std::string(4, '\0'));
  EXPECT_THROW(DecodePng("GIF89a..."), PictureError);
  EXPECT_THROW(DecodePng(testing::HandMadePng(1, 1, 3, 2, row)), PictureError);   // depth 3
  // Palette pictures allow at most 8 bits.
  EXPECT_THROW(DecodePng(testing::HandMadePng(1, 1, 16, 3, row)), PictureError);  // 16-bit palette
  EXPECT_THROW(DecodePng(testing::HandMadePng(1, 1, 8, 3, row)), PictureError);   // no PLTE
  EXPECT_THROW(DecodePng(testing::HandMadePng(1, 1, 8, 2, "not zlib")), PictureError);
  std::string badCrc = testing::HandMadePng(1, 1, 8, 2, row);
  // Byte 29 is the first byte of the IHDR CRC: 8 signature bytes, 4 length bytes, 4 type bytes and
  // 13 data bytes.
  badCrc[29] = static_cast<char>(badCrc[29] ^ 1);
  EXPECT_THROW(DecodePng(badCrc), PictureError);
}

}  // namespace
}  // namespace glintex
