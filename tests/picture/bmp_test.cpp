/*
 * Builds BMP files byte by byte from a BmpFile description and checks that DecodeBmp returns,
 * pixel for pixel, the colours that ExpectedAt derives from the same description. BuildBmp writes
 * the 14-byte file header, an info header of the chosen size with optional masks, a palette and
 * padded rows. Indexed pixels come from IndexAt and PaletteColor, and direct pixels come from
 * DirectAt, so the builder and the check always agree. The tests also corrupt single header bytes
 * to cover refusals, size limits, truncation and bad offsets, and they check EncodeBmp's byte
 * layout and its round trips through DecodeBmp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "picture/BmpCodec.h"
#include "picture/PictureError.h"

namespace glintex {
namespace {

// Writes the low byte first; Le32 is two Le16 calls, low half first, which gives little-endian
// order.
void Le16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Le32(std::string& s, std::uint32_t v) {
  Le16(s, v & 0xFFFF);
  Le16(s, v >> 16);
}

// Describes a bitmap file to build byte by byte.
struct BmpFile {
  int infoSize = 40;
  int bits = 24;
  int width = 5;
  int height = 3;
  bool topDown = false;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  int paletteSize = 0;  // entries written
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  int alpha = 255;                       // fourth byte of 32-bit pixels
};

Color PaletteColor(int i) { return MakeColor(i * 13 + 1, 250 - i * 7, i * 29); }
// The index is (3x + 5y) reduced modulo 2^bits and then modulo the palette size (at least 1); with
// 8 bits and 7 entries, pixel (1, 0) gets 3.
int IndexAt(const BmpFile& s, int x, int y) { return (x * 3 + y * 5) % (1 << s.bits) % std::max(s.paletteSize, 1); }
Color DirectAt(int x, int y) { return MakeColor(x * 50, y * 80 + 3, 255 - x * 20); }

// A 32-bit pixel with an alpha mask and alpha below 255 is blended over white with rounding: at
// alpha 100 a channel of 0 becomes (0 + 255 * 155 + 127) / 255 = 155, and at alpha 0 every channel
// becomes 255.
Color ExpectedAt(const BmpFile& s, int x, int y) {
  if (s.bits <= 8) return PaletteColor(IndexAt(s, x, y));
  const Color c = DirectAt(x, y);
  if (s.bits != 32 || s.masks[3] == 0 || s.alpha == 255) return c;
  auto over = [&](int v) { return (v * s.alpha + 255 * (255 - s.alpha) + 127) / 255; };
  return MakeColor(over(RedOf(c)), over(GreenOf(c)), over(BlueOf(c)));
}

std::string BuildBmp(const BmpFile& s) {
  std::string info;
  Le32(info, static_cast<std::uint32_t>(s.infoSize));
  // The 12-byte header holds 16-bit width and height and no compression fields, and its palette
  // entries are 3 bytes instead of 4.
  if (s.infoSize == 12) {
    Le16(info, static_cast<std::uint32_t>(s.width));
    Le16(info, static_cast<std::uint32_t>(s.height));
    Le16(info, 1);
    Le16(info, static_cast<std::uint32_t>(s.bits));
  } else {
    Le32(info, static_cast<std::uint32_t>(s.width));
    // A negative height marks rows stored top-down.
    Le32(info, static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
    Le16(info, 1);
    Le16(info, static_cast<std::uint32_t>(s.bits));
    Le32(info, s.compression);
    Le32(info, 0);
    Le32(info, 2835);
    Le32(info, 2835);
    Le32(info, s.colorsUsed);
    Le32(info, 0);
    // Headers of 56 bytes or more hold four masks including alpha; 52 holds three; a 40-byte
    // header with compression 3 gets three masks appended after it, which grows it to 52 because
    // the resize never shrinks.
    const int maskCount = s.infoSize >= 56 ? 4 : s.infoSize == 52 ? 3 : s.compression == 3 ? 3 : 0;
    for (int i = 0; i < maskCount; ++i) Le32(info, s.masks[static_cast<std::size_t>(i)]);
    info.resize(std::max<std::size_t>(info.size(), static_cast<std::size_t>(s.infoSize)), '\0');
  }
  std::string palette;
  for (int i = 0; i < s.paletteSize; ++i) {
    const Color c = PaletteColor(i);
    palette += static_cast<char>(BlueOf(c));
    palette += static_cast<char>(GreenOf(c));
    palette += static_cast<char>(RedOf(c));
    if (s.infoSize != 12) palette += '\0';
  }
  std::string pixels;
  // Rows are padded to whole 32-bit words: 5 pixels at 4 bits are 20 bits, giving 4 bytes; at 24
  // bits they are 120 bits, giving 16 bytes.
  const std::size_t stride = (static_cast<std::size_t>(s.width) * s.bits + 31) / 32 * 4;
  for (int row = 0; row < s.height; ++row) {
    const int y = s.topDown ? row : s.height - 1 - row;
    std::string line(stride, '\0');
    for (int x = 0; x < s.width; ++x) {
      if (s.bits <= 8) {
        const int bit = x * s.bits;
        // Indices are packed from the most significant bits: at 4 bits, x = 1 starts at bit 4, so
        // the shift is 8 - 4 - 4 = 0 and it fills the low nibble.
        line[bit / 8] = static_cast<char>(line[bit / 8] | (IndexAt(s, x, y) << (8 - s.bits - bit % 8)));
      } else {
        const Color c = DirectAt(x, y);
        const std::size_t at = static_cast<std::size_t>(x) * (s.bits / 8);
        line[at] = static_cast<char>(BlueOf(c));
        line[at + 1] = static_cast<char>(GreenOf(c));
        line[at + 2] = static_cast<char>(RedOf(c));
        if (s.bits == 32) line[at + 3] = static_cast<char>(s.alpha);
      }
    }
    pixels += line;
  }
  // Pixel data starts after the 14-byte file header, the info header and the palette.
  const auto offset = static_cast<std::uint32_t>(14 + info.size() + palette.size());
  std::string file = "BM";
  Le32(file, static_cast<std::uint32_t>(offset + pixels.size()));
  Le32(file, 0);
  Le32(file, offset);
  return file + info + palette + pixels;
}

::testing::AssertionResult Matches(const Bitmap& got, const BmpFile& s) {
  if (got.Width() != s.width || got.Height() != s.height) {
    return ::testing::AssertionFailure() << "size " << got.Width() << " x " << got.Height();
  }
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (got.Pixel(x, y) != ExpectedAt(s, x, y)) {
        return ::testing::AssertionFailure() << "first difference at (" << x << "," << y << "): got "
                                             << std::hex << got.Pixel(x, y) << " want " << ExpectedAt(s, x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(BmpRead, EveryDepthHeaderAndRowOrder) {
  for (int infoSize : {12, 40, 52, 56, 108, 124}) {
    for (int bits : {1, 4, 8, 24, 32}) {
      for (bool topDown : {false, true}) {
        if (infoSize == 12 && topDown) continue;  // OS/2 heights are unsigned
        BmpFile s;
        s.infoSize = infoSize;
        s.bits = bits;
        s.topDown = topDown;
        // Indexed depths get their full palette, 2^bits entries.
        s.paletteSize = bits <= 8 ? 1 << bits : 0;
        SCOPED_TRACE(std::to_string(infoSize) + "-byte header, " + std::to_string(bits) + " bits" +
                     (topDown ? ", top-down" : ""));
        EXPECT_TRUE(Matches(DecodeBmp(BuildBmp(s)), s));
      }
    }
  }
}

// A 40-byte header with compression 3 carries three masks, so the fourth byte is ignored; after
// that a 124-byte header with an alpha mask makes alpha 100 blend and alpha 0 turn the pixel
// white.
TEST(BmpRead, ThirtyTwoBitsWithStandardMasks) {
  BmpFile s;
  s.bits = 32;
  s.compression = 3;
  s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  s.alpha = 0;  // no alpha mask: the fourth byte is ignored
  EXPECT_TRUE(Matches(DecodeBmp(BuildBmp(s)), s));
  s.infoSize = 124;
  s.masks[3] = 0xFF000000;
  s.alpha = 100;
  EXPECT_TRUE(Matches(DecodeBmp(BuildBmp(s)), s));
  s.alpha = 0;
  EXPECT_EQ(DecodeBmp(BuildBmp(s)).Pixel(2, 1), MakeColor(255, 255, 255));
}

TEST(BmpRead, ShortPaletteAndStrayIndices) {
  BmpFile s;
  s.bits = 8;
  s.paletteSize = 3;
  s.colorsUsed = 3;
  EXPECT_TRUE(Matches(DecodeBmp(BuildBmp(s)), s));
  // Indices past the stored palette read as black instead of past the buffer.
  s.paletteSize = 7;
  std::string file = BuildBmp(s);
  // Byte 46 is the info header's colorsUsed field (14 + 32); the decoder must trust it over the 7
  // entries written, while still finding the pixels through the stored offset.
  file[46] = 2;  // colorsUsed
  const Bitmap got = DecodeBmp(file);
  EXPECT_EQ(got.Pixel(0, 0), PaletteColor(0));
  EXPECT_EQ(got.Pixel(1, 0), 0x000000u);  // index 3
}

// Each unsupported kind must raise PictureError whose text names the kind and the file name passed
// in.
TEST(BmpRead, UnsupportedKindsAreRefusedClearly) {
  struct Case {
    const char* name;
    BmpFile file;
    const char* message;
  };
  auto kind = [](int bits, std::uint32_t compression, std::array<std::uint32_t, 4> masks = {}) {
    BmpFile s;
    s.bits = bits;
    s.compression = compression;
    s.masks = masks;
    s.paletteSize = bits <= 8 ? 1 << bits : 0;
    return s;
  };
  const Case cases[] = {
      {"RLE8", kind(8, 1), "RLE8"},
      {"RLE4", kind(4, 2), "RLE4"},
      {"16 bits", kind(16, 0), "16-bit"},
      {"16 bits 565", kind(16, 3, {0xF800, 0x07E0, 0x001F, 0}), "16-bit"},
      {"2 bits", kind(2, 0), "2 bits"},
      {"odd masks", kind(32, 3, {0xFF000000, 0x00FF0000, 0x0000FF00, 0}), "masks"},
      {"24-bit bit fields", kind(24, 3), "bit-field"},
      {"embedded JPEG", kind(24, 4), "JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeBmp(BuildBmp(c.file), "x.bmp");
      ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("x.bmp"), std::string::npos) << e.what();
    }
  }
  std::string os2v2 = BuildBmp(BmpFile{});
  // Byte 14 is the info header's size; a size of 64 must be refused.
  os2v2[14] = 64;
  EXPECT_THROW(DecodeBmp(os2v2), PictureError);
}

// Bytes 18 and 22 hold width and height; 8192 x 8192 passes the size check and only fails as
// truncated, while 16384 x 4097 (16,384 pixels more) and 9000 x 9000 are too large.
TEST(BmpRead, SizesAreCheckedBeforeAllocation) {
  struct Case {
    std::int32_t width, height;
    const char* message;
  };
  for (const Case& c : {Case{20000, 1, "too large"}, Case{1, -16385, "too large"}, Case{-5, 3, "no pixels"},
                        Case{5, 0, "no pixels"}, Case{9000, 9000, "too large"},
                        Case{16384, 4097, "too large"}, Case{8192, 8192, "truncated"},
                        Case{5, std::numeric_limits<std::int32_t>::min(), "too large"}}) {
    std::string file = BuildBmp(BmpFile{});
    for (int i = 0; i < 4; ++i) {
      file[18 + i] = static_cast<char>((static_cast<std::uint32_t>(c.width) >> (8 * i)) & 0xFF);
      file[22 + i] = static_cast<char>((static_cast<std::uint32_t>(c.height) >> (8 * i)) & 0xFF);
    }
    try {
      DecodeBmp(file);
      ADD_FAILURE() << c.width << " x " << c.height << ": no error";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Every prefix that is shorter than the file minus the final padding byte must throw; the full
// picture must still decode without that one byte.
TEST(BmpRead, EveryTruncationIsAnError) {
  BmpFile s;
  s.bits = 4;
  s.paletteSize = 16;
  const std::string file = BuildBmp(s);
  // The last row's padding may be missing; anything shorter is refused.
  const std::size_t lastRowPadding = 4 - 3;  // 5 pixels of 4 bits use 3 of 4 bytes
  for (std::size_t n = 0; n < file.size() - lastRowPadding; ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(DecodeBmp(std::string_view(file).substr(0, n)), PictureError);
  }
  EXPECT_TRUE(Matches(DecodeBmp(std::string_view(file).substr(0, file.size() - lastRowPadding)), s));
}

TEST(BmpRead, DamagedOffsetsAreErrors) {
  std::string file = BuildBmp(BmpFile{});
  // Byte 10 is the low byte of the pixel offset; 20 points inside the headers.
  file[10] = 20;  // pixel data inside the headers
  EXPECT_THROW(DecodeBmp(file), PictureError);
  file[10] = static_cast<char>(0xFF);
  file[13] = 0x7F;  // far past the end
  EXPECT_THROW(DecodeBmp(file), PictureError);
  // A wrong signature in a 4-byte file is refused.
  EXPECT_THROW(DecodeBmp("BA\x10\x00"), PictureError);
}

// Three pixels need 9 bytes, padded to 12, so two rows give 54 + 24 = 78 bytes; the unset pixels
// read back as 0xFF bytes, and an empty Bitmap cannot be encoded.
TEST(BmpWrite, TwentyFourBitBottomUpWithPaddedRows) {
  Bitmap b(3, 2);
  b.SetPixel(0, 0, MakeColor(1, 2, 3));
  b.SetPixel(2, 1, MakeColor(4, 5, 6));
  const std::string file = EncodeBmp(b);
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(file[2]), 78);  // file size
  EXPECT_EQ(static_cast<unsigned char>(file[10]), 54);  // pixel offset
  EXPECT_EQ(static_cast<unsigned char>(file[14]), 40);  // info header
  EXPECT_EQ(static_cast<unsigned char>(file[22]), 2);   // positive height: bottom-up
  EXPECT_EQ(static_cast<unsigned char>(file[28]), 24);
  // The first stored row is the bottom one, blue first, padded with zeros.
  EXPECT_EQ(file.substr(54, 12), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x06\x05\x04\0\0\0", 12));
  EXPECT_EQ(file.substr(66, 3), "\x03\x02\x01");
  EXPECT_THROW(EncodeBmp(Bitmap()), PictureError);
}

// Widths 1, 2, 3 and 4 need 1, 2, 3 and 0 padding bytes, so every padding length goes through a
// round trip.
TEST(BmpWrite, RoundTripsOddWidths) {
  for (int w : {1, 2, 3, 4, 7}) {
    Bitmap b(w, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < w; ++x) b.SetPixel(x, y, MakeColor(x * 30, y * 70, x * y * 11 + 5));
    }
    EXPECT_EQ(DecodeBmp(EncodeBmp(b)), b) << "width " << w;
  }
}

}  // namespace
}  // namespace glintex
