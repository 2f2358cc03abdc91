/*
 * Decodes a BMP into a top-down RGB Bitmap and encodes a Bitmap as an uncompressed 24-bit
 * bottom-up BMP. ParseBmpHeader supplies the size, offsets, bit depth and row order. DecodeBmp
 * checks the palette and pixel ranges against the buffer, then converts each padded row by depth:
 * swapping BGR at 24 bits, BGRX with optional blending over white at 32, and palette lookup
 * otherwise. EncodeBmp writes the 14-byte file header and the 40-byte info header, then the rows,
 * bottom row first, each padded to four bytes.
 */
#include "picture/BmpCodec.h"

#include <array>
#include <cstring>

#include "picture/BmpHeader.h"
#include "picture/ByteOrder.h"
#include "picture/PictureError.h"

namespace glintex {
namespace {

using U8 = std::uint8_t;

// Rows are padded to whole 32-bit words. Width 5 at 24 bits is 120 bits, and (120 + 31) / 32 * 4 =
// 16 bytes; width 10 at 1 bit gives 4.
std::size_t RowStride(int width, int bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

void ConvertIndexed(const U8* in, U8* out, int width, int bits, const std::array<U8, 256 * 3>& table) {
  if (bits == 8) {
    for (int x = 0; x < width; ++x) std::memcpy(out + x * 3, &table[in[x] * 3u], 3);
    return;
  }
  const unsigned mask = (1u << bits) - 1u;
  for (int x = 0; x < width; ++x) {
    const int bit = x * bits;
    // The leftmost pixel sits in the high bits. At 4 bits, x = 0 shifts by 4 to take the high
    // nibble, and x = 1 shifts by 0 to take the low one.
    const unsigned index = (in[bit >> 3] >> (8 - bits - (bit & 7))) & mask;
    std::memcpy(out + x * 3, &table[index * 3], 3);
  }
}

void ConvertBgr(const U8* in, U8* out, int width) {
  for (int x = 0; x < width; ++x, in += 3, out += 3) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
  }
}

void ConvertBgrx(const U8* in, U8* out, int width, bool alpha) {
  for (int x = 0; x < width; ++x, in += 4, out += 3) {
    if (alpha && in[3] != 255) {
      const unsigned a = in[3];
      // Blends over white with rounding. a = 0 gives 255, and a = 128 with a channel of 0 gives
      // (255 * 127 + 127) / 255 = 127.
      out[0] = static_cast<U8>((in[2] * a + 255u * (255u - a) + 127u) / 255u);
      out[1] = static_cast<U8>((in[1] * a + 255u * (255u - a) + 127u) / 255u);
      out[2] = static_cast<U8>((in[0] * a + 255u * (255u - a) + 127u) / 255u);
    } else {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
  }
}

}  // namespace

Bitmap DecodeBmp(std::string_view bytes, std::string_view source) {
  const BmpHeader h = ParseBmpHeader(bytes, source);
  const auto* data = reinterpret_cast<const U8*>(bytes.data());
  const std::size_t n = bytes.size();

  // Indices beyond the stored palette read as black.
  std::array<U8, 256 * 3> table{};
  if (h.paletteEntries > 0) {
    const std::size_t need = static_cast<std::size_t>(h.paletteEntries) * h.paletteEntrySize;
    // Checking offset <= n first lets n - offset be compared with need, so the sum offset + need
    // is never formed.
    if (h.paletteOffset > n || n - h.paletteOffset < need) throw PictureError(source, "BMP palette is truncated");
    for (int i = 0; i < h.paletteEntries; ++i) {
      const U8* e = data + h.paletteOffset + static_cast<std::size_t>(i) * h.paletteEntrySize;
      table[i * 3] = e[2];
      table[i * 3 + 1] = e[1];
      table[i * 3 + 2] = e[0];
    }
  }

  const int w = h.size.width;
  const int height = h.size.height;
  const std::size_t stride = RowStride(w, h.bitCount);
  // The last row may come without its padding.
  const std::size_t lastRow = (static_cast<std::size_t>(w) * h.bitCount + 7) / 8;
  // For width 5 at 24 bits and height 2, 16 * 1 + 15 = 31 bytes must follow the pixel offset.
  const std::size_t need = stride * static_cast<std::size_t>(height - 1) + lastRow;
  if (h.pixelOffset > n || n - h.pixelOffset < need) throw PictureError(source, "BMP pixel data is truncated");

  Bitmap out(w, height);
  const U8* pixels = data + h.pixelOffset;
  for (int row = 0; row < height; ++row) {
    const U8* in = pixels + stride * static_cast<std::size_t>(row);
    // A bottom-up file stores the bottom row first, so file row 0 goes to picture row height - 1.
    U8* dst = out.Row(h.topDown ? row : height - 1 - row);
    switch (h.bitCount) {
      case 24: ConvertBgr(in, dst, w); break;
      case 32: ConvertBgrx(in, dst, w, h.alpha); break;
      default: ConvertIndexed(in, dst, w, h.bitCount, table); break;
    }
  }
  return out;
}

std::string EncodeBmp(const Bitmap& picture) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as BMP");
  const int w = picture.Width();
  const int height = picture.Height();
  const std::size_t stride = RowStride(w, 24);
  const std::size_t imageBytes = stride * static_cast<std::size_t>(height);
  constexpr std::uint32_t kHeaders = 14 + 40;

  std::string out;
  out.reserve(kHeaders + imageBytes);
  out += "BM";
  // For width 5 and height 2, the stride is 16 and imageBytes is 32, so the size field is 54 + 32
  // = 86.
  bytes::PutLe32(out, static_cast<std::uint32_t>(kHeaders + imageBytes));
  bytes::PutLe32(out, 0);
  bytes::PutLe32(out, kHeaders);
  bytes::PutLe32(out, 40);
  bytes::PutLe32(out, static_cast<std::uint32_t>(w));
  bytes::PutLe32(out, static_cast<std::uint32_t>(height));
  bytes::PutLe16(out, 1);   // planes
  bytes::PutLe16(out, 24);  // bits per pixel
  bytes::PutLe32(out, 0);   // BI_RGB
  bytes::PutLe32(out, static_cast<std::uint32_t>(imageBytes));
  bytes::PutLe32(out, 0);   // no preferred resolution
  bytes::PutLe32(out, 0);
  bytes::PutLe32(out, 0);   // no palette
  bytes::PutLe32(out, 0);

  const std::size_t start = out.size();
  out.resize(start + imageBytes, '\0');
  auto* dst = reinterpret_cast<U8*>(out.data() + start);
  // The positive height written above marks the file bottom-up, so picture row height - 1 goes
  // first. The resize has already zeroed the padding bytes.
  for (int y = height - 1; y >= 0; --y, dst += stride) {
    const U8* in = picture.Row(y);
    for (int x = 0; x < w; ++x) {
      dst[x * 3] = in[x * 3 + 2];
      dst[x * 3 + 1] = in[x * 3 + 1];
      dst[x * 3 + 2] = in[x * 3];
    }
  }
  return out;
}

}  // namespace glintex
