/*
 * Tests PngEncoder. Every combination of effort, filter strategy and palette must decode back to
 * the exact pixels, transparent colour and alpha plane, and the output must depend only on the
 * picture, not on what the encoder wrote before. Other tests look inside the written file, reading
 * colour type and bit depth from IHDR and row filters from the inflated IDAT data, to check the
 * form the encoder chose: a palette only when every colour fits, None filters on flat rows and
 * neighbour filters on gradients. Pictures come from seeded generators, so every run encodes the
 * same pixels.
 */
#include "picture/PngEncoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/PictureError.h"
#include "picture/PngCodec.h"
#include "png_maker.h"

namespace glintex {
namespace {

// Seed 0 starts v at 0; the first step gives 12345, whose top four bits are 0, so pixel (0, 0) is
// (0, 0, 0).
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

// Distinct for every i below 65536.
Color NthColour(int i) { return MakeColor(i * 37, (i >> 8) * 11 + 5, 255 - i); }

// A picture that uses exactly `colours` colours, scattered so that a palette
// (one byte or less a pixel) is clearly smaller than truecolour.
Bitmap WithColours(int w, int h, int colours) {
  Bitmap b(w, h);
  unsigned v = 12345;
  // The first `colours` pixels take each index once, so every colour appears whenever the picture
  // has at least that many pixels; the rest are drawn at random from the same range.
  for (int i = 0; i < w * h; ++i) {
    v = v * 1103515245u + 12345u;
    const int index = i < colours ? i : static_cast<int>((v >> 16) % static_cast<unsigned>(colours));
    b.SetPixel(i % w, i / w, NthColour(index));
  }
  return b;
}

// Like the export's buttons: a vertical gradient with a flat band of text.
Bitmap Button(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // For h = 25 the ink band covers rows 9 to 15. The background colour depends only on y, and
      // the ink adds four blue shades from x % 4.
      const bool ink = y > h / 3 && y < 2 * h / 3 && (x / 3 + y) % 5 < 2;
      b.SetPixel(x, y, ink ? MakeColor(10, 20, 30 + x % 4) : MakeColor(240 - y * 4, 200 - y * 3, 160));
    }
  }
  return b;
}

void ExpectSamePicture(const Bitmap& back, const Bitmap& picture) {
  EXPECT_TRUE(back == picture);
  ASSERT_EQ(back.Transparent(), picture.Transparent());
  if (picture.Transparent()) {
    EXPECT_EQ(back.TransparentColor(), picture.TransparentColor());
  }
}

// Bit depth and colour type from the IHDR chunk.
int BitDepthOf(const std::string& png) { return static_cast<unsigned char>(png[24]); }
// PNG colour type 2 is truecolour, 3 is palette and 6 is truecolour with alpha.
int ColorTypeOf(const std::string& png) { return static_cast<unsigned char>(png[25]); }

// The filter byte of each row, from the inflated image data of a file with
// rows of `rowBytes` bytes.
std::vector<int> FiltersOf(const std::string& png, std::size_t rowBytes, int height) {
  std::string data;
  for (const testing::ChunkSpan& c : testing::ListChunks(png)) {
    // A chunk's size here includes its 4-byte length, 4-byte type and 4-byte CRC, so the payload
    // starts 8 bytes in and is 12 bytes shorter.
    if (c.type == "IDAT") data += png.substr(c.offset + 8, c.size - 12);
  }
  // Each inflated row is one filter byte followed by rowBytes of pixel data, for example 301 bytes
  // for a 100-pixel truecolour row.
  std::vector<unsigned char> raw((rowBytes + 1) * static_cast<std::size_t>(height));
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()), Z_OK);
  std::vector<int> filters;
  for (int y = 0; y < height; ++y) filters.push_back(raw[static_cast<std::size_t>(y) * (rowBytes + 1)]);
  return filters;
}

TEST(PngEncoderTest, QuickFiltersFlatRowsWithNoneAndGradientsAcrossRowsByNeighbours) {
  // With the palette off, rows stay at three bytes a pixel, which is the row size FiltersOf is
  // given below.
  PngEncoder quick({.effort = PngEffort::Quick, .strategy = {}, .palette = false});
  std::string bytes;
  // Each row one colour, with a band of "text": raw rows repeat as they are.
  const Bitmap flat = Button(100, 25);
  quick.Encode(flat, bytes);
  ASSERT_EQ(ColorTypeOf(bytes), 2);
  // Filter 0 is None.
  for (const int f : FiltersOf(bytes, 300, 25)) EXPECT_EQ(f, 0);

  // A smooth left-to-right blend: only differences from the neighbours repeat.
  Bitmap across(120, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 120; ++x) across.SetPixel(x, y, MakeColor(x * 2, 255 - x, (x * 3 + y) / 2));
  }
  quick.Encode(across, bytes);
  ASSERT_EQ(ColorTypeOf(bytes), 2);
  const std::vector<int> filters = FiltersOf(bytes, 360, 30);
  // No row of the blend may use None.
  EXPECT_EQ(std::count(filters.begin(), filters.end(), 0), 0);
  ExpectSamePicture(DecodePng(bytes), across);
}

TEST(PngEncoderTest, QuickWritesAPaletteWhereItIsSmaller) {
  PngEncoder quick({.effort = PngEffort::Quick, .strategy = {}, .palette = true});
  std::string bytes;
  // Few colours in flat rows: indices repeat as well as colours do.
  quick.Encode(Button(100, 25), bytes);
  // The button has one background colour per row plus the ink shades, few enough for a palette.
  EXPECT_EQ(ColorTypeOf(bytes), 3);
  ExpectSamePicture(DecodePng(bytes), Button(100, 25));

  // A diagonal blend of 241 colours, few enough for a palette, but its
  // indices repeat nowhere while neighbour differences do everywhere.
  Bitmap diagonal(200, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      const int t = x + y;
      diagonal.SetPixel(x, y, MakeColor(40 + t * 3 / 4, 90 + t / 3, 230 - t / 2));
    }
  }
  quick.Encode(diagonal, bytes);
  // Here the encoder must judge truecolour smaller and pick colour type 2.
  EXPECT_EQ(ColorTypeOf(bytes), 2);
  ExpectSamePicture(DecodePng(bytes), diagonal);
}

TEST(PngEncoderTest, EveryStrategyFormAndEffortDecodesToTheSamePixels) {
  Bitmap transparent = Noise(37, 9, 2);
  transparent.SetTransparentColor(transparent.Pixel(3, 3));
  Bitmap fewTransparent = WithColours(33, 7, 5);
  fewTransparent.SetTransparentColor(NthColour(2));
  // Covers a single pixel, a thin tall picture, transparent colours inside and outside a palette,
  // and palettes of 2, 3 and 200 colours.
  const Bitmap pictures[] = {Noise(1, 1, 1), Noise(3, 40, 3), transparent, WithColours(17, 5, 2),
                             WithColours(9, 4, 3), fewTransparent, WithColours(40, 20, 200), Button(64, 20)};
  for (const PngEffort effort : {PngEffort::Smallest, PngEffort::Quick, PngEffort::Strong}) {
    for (const bool palette : {false, true}) {
      for (const PngFilterStrategy strategy : kAllPngFilterStrategies) {
        // One encoder per setting writes all eight pictures, one after another, into the same
        // string.
        PngEncoder encoder({effort, strategy, palette});
        std::string bytes;
        for (const Bitmap& picture : pictures) {
          SCOPED_TRACE(std::string(PngFilterStrategyName(strategy)) + (palette ? " palette " : " ") +
                       std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
          encoder.Encode(picture, bytes);
          ExpectSamePicture(DecodePng(bytes), picture);
        }
      }
    }
  }
}

TEST(PngEncoderTest, OneEncoderWritesManyPicturesOfAnySizeBitForBit) {
  for (const PngEffort effort : {PngEffort::Smallest, PngEffort::Quick, PngEffort::Strong}) {
    PngEncoder encoder({.effort = effort, .strategy = {}, .palette = true});
    std::string bytes;
    // 100 x 25 comes back after larger and smaller pictures, so buffers sized for one picture must
    // suit the next.
    const int sizes[][2] = {{100, 25}, {1, 1}, {200, 150}, {100, 25}, {3, 400}, {8, 2}};
    int seed = 0;
    for (const auto& s : sizes) {
      // Pictures 2 and 5 (counting from zero) use three colours; pictures 1, 3 and 5 get a
      // transparent colour, the colour of their top-left pixel.
      Bitmap picture = seed % 3 == 2 ? WithColours(s[0], s[1], 3) : Noise(s[0], s[1], seed);
      ++seed;
      if (seed % 2 == 0) picture.SetTransparentColor(picture.Pixel(0, 0));
      encoder.Encode(picture, bytes);
      ExpectSamePicture(DecodePng(bytes), picture);
    }
    EXPECT_THROW(encoder.Encode(Bitmap(), bytes), PictureError);
  }
}

TEST(PngEncoderTest, SamePictureGivesSameBytesWhateverTheEncoderWroteBefore) {
  const Bitmap picture = WithColours(30, 10, 12);
  Bitmap other = Noise(120, 40, 9);
  other.SetTransparentColor(0x123456);
  for (const PngEffort effort : {PngEffort::Smallest, PngEffort::Quick, PngEffort::Strong}) {
    const PngEncoderOptions options{.effort = effort, .strategy = {}, .palette = true};
    std::string fresh;
    PngEncoder(options).Encode(picture, fresh);
    PngEncoder used(options);
    std::string bytes;
    used.Encode(other, bytes);
    used.Encode(WithColours(31, 10, 200), bytes);
    used.Encode(picture, bytes);
    // The match also shows that Encode replaces what `bytes` held instead of appending to it.
    EXPECT_EQ(bytes, fresh);
  }
}

// One palette case: the colour count, the transparent-colour setup, and the colour type and bit
// depth the file must have.
struct PaletteCase {
  int colours;
  bool transparentInPicture;  // else a transparent colour no pixel has
  bool transparent;
  int colorType;
  int bitDepth;
};

TEST(PngEncoderTest, PaletteOnlyWhenItHoldsEveryColourExactly) {
  // The palette holds the picture's colours, plus one entry if the transparent colour is not among
  // them, and the bit depth is the smallest of 1, 2, 4 and 8 that indexes it. 2 colours plus an
  // unused transparent one make 3 entries and depth 2, 255 plus one make 256 and depth 8, and 256
  // plus one make 257, too many, so truecolour.
  const PaletteCase cases[] = {
      {1, false, false, 3, 1},   {2, false, false, 3, 1},   {2, true, true, 3, 1},
      {2, false, true, 3, 2},    {3, false, false, 3, 2},   {4, true, true, 3, 2},
      {5, false, false, 3, 4},   {16, false, false, 3, 4},  {16, true, true, 3, 4},
      {16, false, true, 3, 8},   {17, false, false, 3, 8},  {255, false, true, 3, 8},
      {256, false, false, 3, 8}, {256, true, true, 3, 8},   {256, false, true, 2, 8},
      {257, false, false, 2, 8}, {257, true, true, 2, 8},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.colours) + " colours" + (c.transparent ? " transparent" : ""));
    Bitmap picture = WithColours(64, 64, c.colours);
    if (c.transparent) picture.SetTransparentColor(c.transparentInPicture ? NthColour(c.colours - 1) : 0x0A0B0C);
    const std::string bytes = EncodePng(picture);
    EXPECT_EQ(ColorTypeOf(bytes), c.colorType);
    EXPECT_EQ(BitDepthOf(bytes), c.bitDepth);
    ExpectSamePicture(DecodePng(bytes), picture);
  }
}

TEST(PngEncoderTest, PaletteNamesTheTransparentColourByItsOneClearEntry) {
  Bitmap picture = WithColours(20, 20, 6);
  picture.SetTransparentColor(NthColour(4));
  // ReadRgba expands the file to four bytes a pixel, so palette transparency shows up as alpha.
  const testing::RgbaPng back = testing::ReadRgba(EncodePng(picture));
  ASSERT_EQ(back.colorType, 3);
  for (int i = 0; i < 400; ++i) {
    const Color c = picture.Pixel(i % 20, i / 20);
    const std::uint8_t* p = &back.rgba[static_cast<std::size_t>(i) * 4];
    EXPECT_EQ(MakeColor(p[0], p[1], p[2]), c);
    // Only the transparent colour's entry is clear; every other pixel of the 20 x 20 picture is
    // opaque.
    EXPECT_EQ(p[3], c == NthColour(4) ? 0 : 255);
  }
}

// `colours` distinct colours and `alphas` alpha levels, so up to
// colours * alphas distinct RGBA values.
struct AlphaPicture {
  Bitmap picture;
  // One byte per pixel, row-major, in the same order as the picture's pixels.
  std::vector<std::uint8_t> alpha;
};

AlphaPicture WithAlpha(int w, int h, int colours, int alphas) {
  AlphaPicture out{WithColours(w, h, colours), {}};
  out.alpha.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  unsigned v = 777;
  for (std::uint8_t& a : out.alpha) {
    // Level 0 is clear, the last opaque.
    v = v * 1103515245u + 12345u;
    const int level = static_cast<int>((v >> 16) % static_cast<unsigned>(alphas));
    // For example, with 4 levels the alphas are 0, 85, 170 and 255; a single level makes the plane
    // fully opaque.
    a = static_cast<std::uint8_t>(alphas == 1 ? 255 : level * 255 / (alphas - 1));
  }
  return out;
}

void ExpectRgba(const testing::RgbaPng& back, const AlphaPicture& in) {
  ASSERT_EQ(back.width, in.picture.Width());
  ASSERT_EQ(back.height, in.picture.Height());
  // Index i maps to column i % width and row i / width; ASSERT stops at the first mismatch.
  for (std::size_t i = 0; i < in.alpha.size(); ++i) {
    const int x = static_cast<int>(i % static_cast<std::size_t>(back.width));
    const int y = static_cast<int>(i / static_cast<std::size_t>(back.width));
    const std::uint8_t* p = &back.rgba[i * 4];
    ASSERT_EQ(MakeColor(p[0], p[1], p[2]), in.picture.Pixel(x, y)) << x << "," << y;
    ASSERT_EQ(p[3], in.alpha[i]) << x << "," << y;
  }
}

struct AlphaCase {
  int colours;
  int alphas;
  int colorType;
};

TEST(PngEncoderTest, AlphaPlaneRoundTripsExactlyAsRgbaOrPaletteWithAlpha) {
  // 5 x 50 and 16 x 16 values fit a palette; 100 x 3 do not.
  const AlphaCase cases[] = {{5, 50, 3}, {16, 16, 3}, {100, 3, 6}, {2, 2, 3}};
  for (const AlphaCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.colours) + " colours, " + std::to_string(c.alphas) + " alphas");
    // 129 columns give an odd width.
    AlphaPicture in = WithAlpha(129, 80, c.colours, c.alphas);
    in.picture.SetTransparentColor(NthColour(0));  // the alpha plane takes its place
    for (const PngEffort effort : {PngEffort::Smallest, PngEffort::Quick, PngEffort::Strong}) {
      std::string bytes;
      PngEncoder({.effort = effort, .strategy = {}, .palette = true}).Encode(in.picture, bytes, in.alpha);
      const testing::RgbaPng back = testing::ReadRgba(bytes);
      EXPECT_EQ(back.colorType, c.colorType) << static_cast<int>(effort);
      ExpectRgba(back, in);
    }
    // The free EncodePng with a plane must give the same pixels and alphas.
    ExpectRgba(testing::ReadRgba(EncodePng(in.picture, in.alpha)), in);
  }
}

TEST(PngEncoderTest, EveryStrategyWritesRgbaExactly) {
  const AlphaPicture in = WithAlpha(63, 48, 20, 9);
  for (const bool palette : {false, true}) {
    for (const PngFilterStrategy strategy : kAllPngFilterStrategies) {
      SCOPED_TRACE(std::string(PngFilterStrategyName(strategy)) + (palette ? " palette" : ""));
      std::string bytes;
      PngEncoder({.effort = PngEffort::Smallest, .strategy = strategy, .palette = palette})
          .Encode(in.picture, bytes, in.alpha);
      const testing::RgbaPng back = testing::ReadRgba(bytes);
      // 20 colours times 9 alphas is at most 180 values, so a palette is used whenever it is
      // allowed.
      EXPECT_EQ(back.colorType, palette ? 3 : 6);
      ExpectRgba(back, in);
    }
  }
}

TEST(PngEncoderTest, OpaqueAlphaPlaneIsLeftOutAndAWrongSizedOneRefused) {
  Bitmap picture = Noise(30, 12, 4);
  picture.SetTransparentColor(picture.Pixel(5, 5));
  const std::vector<std::uint8_t> opaque(30 * 12, 255);
  // An all-255 plane adds nothing, so the file must equal one written without a plane: truecolour,
  // with the transparent colour kept.
  const std::string bytes = EncodePng(picture, opaque);
  EXPECT_EQ(ColorTypeOf(bytes), 2);
  EXPECT_EQ(bytes, EncodePng(picture));
  ExpectSamePicture(DecodePng(bytes), picture);

  const std::vector<std::uint8_t> shortPlane(30 * 12 - 1, 128);
  // A plane one byte short of width * height is refused, both by the free function and by an
  // encoder.
  EXPECT_THROW(EncodePng(picture, shortPlane), PictureError);
  PngEncoder encoder;
  std::string out;
  EXPECT_THROW(encoder.Encode(picture, out, shortPlane), PictureError);
}

// Smallest compresses each candidate at Quick's level before the winner gets
// the strongest one, so it is never larger than any single way Quick has.
TEST(PngEncoderTest, SmallestIsNeverLargerThanAnySingleStrategy) {
  Bitmap transparentButton = Button(100, 25);
  transparentButton.SetTransparentColor(0xFFFFFF);
  const AlphaPicture faded = WithAlpha(50, 30, 40, 4);
  const Bitmap pictures[] = {Noise(120, 30, 5), WithColours(64, 32, 40), Button(100, 25), transparentButton,
                             WithColours(90, 9, 250)};
  // A default encoder, reused for every picture.
  PngEncoder smallest;
  std::string best;
  std::string single;
  for (const Bitmap& picture : pictures) {
    smallest.Encode(picture, best);
    for (const bool palette : {false, true}) {
      for (const PngFilterStrategy strategy : kAllPngFilterStrategies) {
        SCOPED_TRACE(std::string(PngFilterStrategyName(strategy)) + (palette ? " palette " : " ") +
                     std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
        PngEncoder({.effort = PngEffort::Quick, .strategy = strategy, .palette = palette}).Encode(picture, single);
        // The best size must not exceed any strategy's size, with the palette on or off.
        EXPECT_LE(best.size(), single.size());
      }
    }
  }
  smallest.Encode(faded.picture, best, faded.alpha);
  // The picture with alpha is compared only with truecolour encodings.
  for (const PngFilterStrategy strategy : kAllPngFilterStrategies) {
    PngEncoder({.effort = PngEffort::Quick, .strategy = strategy, .palette = false})
        .Encode(faded.picture, single, faded.alpha);
    EXPECT_LE(best.size(), single.size()) << PngFilterStrategyName(strategy);
  }
}

}  // namespace
}  // namespace glintex
