/*
 * Turns the first bytes of a bitmap file into a BmpHeader, rejecting anything the reader cannot
 * decode. It checks the signature and an allowed info header size, then reads the dimensions, bit
 * count and compression; the 12-byte OS/2 header uses 16-bit fields, the others signed 32-bit
 * ones. A negative height means top-down rows. Bit fields pass only at 32 bits with the standard
 * 8-bit masks. It then checks the picture size and pixel offset and fits the palette into the gap
 * before the pixel data.
 */
#include "picture/BmpHeader.h"

#include <string>

#include "picture/ByteOrder.h"

namespace glintex {
namespace {

// Standard compression codes: 0 is uncompressed, 3 is bit-field masks.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Reached only for codes other than 0, and for 3 when the depth is not 32, so case 3 blames the
// bit depth.
std::string CompressionName(std::uint32_t c) {
  switch (c) {
    case 1: return "RLE8 compression";
    case 2: return "RLE4 compression";
    case 3: return "bit-field colour masks at this bit depth";
    case 4: return "embedded JPEG data";
    case 5: return "embedded PNG data";
    case 6: return "alpha bit fields";
    default: return "compression method " + std::to_string(c);
  }
}

}  // namespace

bool HasBmpSignature(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

BmpHeader ParseBmpHeader(std::string_view bytes, std::string_view source) {
  if (!HasBmpSignature(bytes)) throw PictureError(source, "not a BMP picture");
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  // Eighteen bytes are enough to read the 4-byte info header size at offset 14.
  if (n < 18) throw PictureError(source, "BMP header is truncated");
  const std::uint32_t infoSize = bytes::Le32(p + 14);
  if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124) {
    throw PictureError(source, "BMP info header of " + std::to_string(infoSize) + " bytes is not supported");
  }
  // A 40-byte info header, for example, needs at least 54 bytes.
  if (n < 14 + infoSize) throw PictureError(source, "BMP header is truncated");

  BmpHeader h;
  h.pixelOffset = bytes::Le32(p + 10);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colorsUsed = 0;
  std::size_t headersEnd = 14 + infoSize;
  if (infoSize == 12) {
    width = bytes::Le16(p + 18);
    height = bytes::Le16(p + 20);
    h.bitCount = bytes::Le16(p + 24);
    h.paletteEntrySize = 3;
  } else {
    // The signed cast turns a stored 0xFFFFFF9C into -100, which becomes a top-down height of 100
    // below.
    width = static_cast<std::int32_t>(bytes::Le32(p + 18));
    height = static_cast<std::int32_t>(bytes::Le32(p + 22));
    h.bitCount = bytes::Le16(p + 28);
    compression = bytes::Le32(p + 30);
    colorsUsed = bytes::Le32(p + 46);
  }
  if (height < 0) {
    h.topDown = true;
    height = -height;
  }

  const int bits = h.bitCount;
  if (bits == 16) throw PictureError(source, "16-bit BMP pictures are not supported");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    throw PictureError(source, "BMP with " + std::to_string(bits) + " bits per pixel is not supported");
  }
  // A 12-byte header never gets here, because its compression stays kRgb.
  if (compression == kBitFields && bits == 32) {
    // The masks follow a 40-byte header and are part of the larger ones.
    if (infoSize == 40) {
      // The masks occupy bytes 54 to 65, so headers end at 66 and the palette and pixel offset
      // checks start after them.
      headersEnd += 12;
      if (n < headersEnd) throw PictureError(source, "BMP header is truncated");
    }
    // Offsets 54, 58 and 62 are 14 + 40 plus 0, 4 and 8, the same in every info header of 40 bytes
    // or more.
    const std::uint32_t red = bytes::Le32(p + 54);
    const std::uint32_t green = bytes::Le32(p + 58);
    const std::uint32_t blue = bytes::Le32(p + 62);
    if (red != 0x00FF0000u || green != 0x0000FF00u || blue != 0x000000FFu) {
      throw PictureError(source, "BMP colour masks other than 8 bits per channel are not supported");
    }
    // Only headers of 56 bytes or more hold an alpha mask at offset 66; shorter ones count as
    // having none.
    const std::uint32_t alphaMask = infoSize >= 56 ? bytes::Le32(p + 66) : 0;
    if (alphaMask != 0 && alphaMask != 0xFF000000u) {
      throw PictureError(source, "BMP alpha mask is not supported");
    }
    h.alpha = alphaMask != 0;
  } else if (compression != kRgb) {
    throw PictureError(source, "BMP with " + CompressionName(compression) + " is not supported");
  }

  h.size = CheckedPictureSize(width, height, source, "BMP");
  // The pixel data may not start inside the headers or the masks.
  if (h.pixelOffset < headersEnd) throw PictureError(source, "BMP pixel data offset is invalid");
  if (bits <= 8) {
    const std::uint32_t most = 1u << bits;
    h.paletteOffset = headersEnd;
    // A colorsUsed of 0, or one at least 2^bits, means a full palette.
    std::uint32_t entries = colorsUsed != 0 && colorsUsed < most ? colorsUsed : most;
    // Some writers store fewer entries than the bit depth allows.
    const std::uint32_t room = (h.pixelOffset - static_cast<std::uint32_t>(headersEnd)) /
                               static_cast<std::uint32_t>(h.paletteEntrySize);
    // For example, an 8-bit file with pixelOffset 1078 after 54 header bytes has room for (1078 -
    // 54) / 4 = 256 entries; with pixelOffset 118 it has room for only 16.
    if (room < entries) entries = room;
    h.paletteEntries = static_cast<int>(entries);
  }
  return h;
}

}  // namespace glintex
