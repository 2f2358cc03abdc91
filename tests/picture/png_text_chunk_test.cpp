// A text chunk put into a PNG and read back, and the damaged or hostile
// forms that must read as no text at all.
#include "picture/PngTextChunk.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

#include "picture/PictureFile.h"

namespace glintex {
namespace {

// A 3 by 2 bitmap of one colour, encoded as a real PNG, so every test starts from a valid
// signature, header chunk and image data.
std::string SmallPng() {
  Bitmap b(3, 2, 0x336699);
  return EncodePicture(b, PictureFormat::Png);
}

// Writes `v` as four bytes with the most significant byte first, as PNG stores lengths and
// checksums. For example, 20 becomes the bytes 00 00 00 14.
std::string Be32(std::uint32_t v) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  return s;
}

// A whole chunk with its length and checksum.
std::string Chunk(const std::string& type, const std::string& data) {
  const std::string typeAndData = type + data;
  // The CRC covers the type and the data but not the length field, as PNG defines it. `crc32(0L,
  // Z_NULL, 0)` yields zlib's starting value.
  const auto crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typeAndData.data()),
                         static_cast<uInt>(typeAndData.size()));
  return Be32(static_cast<std::uint32_t>(data.size())) + typeAndData +
         Be32(static_cast<std::uint32_t>(crc));
}

// `png` with `chunk` inserted right after the header chunk.
std::string WithChunkAfterHeader(const std::string& png, const std::string& chunk) {
  // 8 signature bytes, then the header chunk's 4-byte length, 4-byte type and 4-byte CRC (12
  // bytes) plus its 13 data bytes: the next chunk starts at byte 33.
  constexpr std::size_t kHeaderEnd = 8 + 12 + 13;
  return png.substr(0, kHeaderEnd) + chunk + png.substr(kHeaderEnd);
}

// The text is written into the PNG, read back, then written again under the same keyword; the
// second write must replace the first rather than add a second chunk beside it.
TEST(PngTextChunk, RoundTripKeepsThePictureAndReplacesAnEarlierText) {
  const std::string png = SmallPng();
  const std::string once = WithPngTextChunk(png, "Glintex button", "first\nline=2");
  EXPECT_EQ(FindPngTextChunk(once, "Glintex button"), "first\nline=2");
  const std::string twice = WithPngTextChunk(once, "Glintex button", "second");
  EXPECT_EQ(FindPngTextChunk(twice, "Glintex button"), "second");
  // The first text has 12 bytes and "second" has 6, so the file shrinks by exactly the difference.
  // A leftover chunk would show up as extra bytes here.
  EXPECT_EQ(twice.size(), once.size() - std::string("first\nline=2").size() + 6);
  // Any reader still sees the same picture.
  EXPECT_EQ(DecodePicture(twice), DecodePicture(png));
  // "Glintex" is only a prefix of the stored keyword.
  EXPECT_EQ(FindPngTextChunk(twice, "Glintex"), std::nullopt);  // keyword must match whole
}

TEST(PngTextChunk, DamagedOrForeignChunksReadAsNoText) {
  const std::string png = SmallPng();
  // The explicit length 20 keeps the zero separator: 14 keyword bytes, 1 zero and 5 bytes of
  // "hello".
  const std::string good = Chunk("tEXt", std::string("Glintex button\0hello", 20));
  std::string badCrc = good;
  // Flipping the lowest bit of the last CRC byte damages only the checksum.
  badCrc.back() ^= 1;
  std::string longLength = good;
  // A first length byte of 0x7F declares a length of nearly 2 GiB, far past the end of the file.
  longLength[0] = '\x7F';
  // The last 12 bytes of the PNG are the empty end chunk, so this places the text after the image
  // data but still before the end.
  const std::string after = png.substr(0, png.size() - 12) + good + png.substr(png.size() - 12);
  // The "truncated" case cuts at byte 40, which is 7 bytes into the inserted chunk, before its
  // type is complete. The "too long" case carries one byte more than kMaxPngTextBytes.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no chunk", png},
      {"checksum mismatch", WithChunkAfterHeader(png, badCrc)},
      {"length past the end", WithChunkAfterHeader(png, longLength)},
      {"truncated inside the chunk", WithChunkAfterHeader(png, good).substr(0, 40)},
      {"no zero after the keyword",
       WithChunkAfterHeader(png, Chunk("tEXt", "Glintex buttonhello"))},
      {"other keyword", WithChunkAfterHeader(png, Chunk("tEXt", std::string("Comment\0x", 9)))},
      {"compressed text chunk",
       WithChunkAfterHeader(png, Chunk("zTXt", std::string("Glintex button\0\0x", 17)))},
      {"text after the image data", after},
      {"text too long",
       WithChunkAfterHeader(png, Chunk("tEXt", std::string("Glintex button\0", 15) +
                                                   std::string(kMaxPngTextBytes + 1, 'a')))},
      {"not a PNG", "GIF89a" + std::string(40, '\0')},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindPngTextChunk(c.bytes, "Glintex button"), std::nullopt) << c.what;
  }
  // The undamaged chunk in the same place does read back. The failures above therefore come from
  // the damage alone.
  EXPECT_EQ(FindPngTextChunk(WithChunkAfterHeader(png, good), "Glintex button"), "hello");
}

TEST(PngTextChunk, WritingNeedsAPngAndAValidKeyword) {
  const std::string png = SmallPng();
  EXPECT_THROW(WithPngTextChunk("not a png", "Glintex button", "x"), std::invalid_argument);
  EXPECT_THROW(WithPngTextChunk(png, "", "x"), std::invalid_argument);
  // 80 characters is one more than the 79 that PNG allows for a keyword.
  EXPECT_THROW(WithPngTextChunk(png, std::string(80, 'k'), "x"), std::invalid_argument);
  EXPECT_THROW(WithPngTextChunk(png, "tab\tkey", "x"), std::invalid_argument);
}

}  // namespace
}  // namespace glintex
