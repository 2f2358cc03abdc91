#pragma once
// The headers of a Windows or OS/2 bitmap file: the 14-byte file header and an
// info header of 12, 40, 52, 56, 108 or 124 bytes. Only the kinds the reader
// decodes pass: 1, 4, 8, 24 and 32 bits uncompressed, and 32 bits with the
// standard bit-field masks. Reads at most kBmpHeaderBytes; allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "picture/PictureSize.h"

namespace glintex {

// File header, the largest info header and the three masks that may follow a
// 40-byte one.
inline constexpr std::size_t kBmpHeaderBytes = 14 + 124 + 12;

bool HasBmpSignature(std::string_view bytes);

struct BmpHeader {
  PictureSize size;
  bool topDown = false;
  int bitCount = 0;            // 1, 4, 8, 24 or 32
  bool alpha = false;          // 32-bit with an alpha mask: composited over white
  std::uint32_t pixelOffset = 0;
  std::size_t paletteOffset = 0;
  int paletteEntries = 0;      // entries stated, at most 2^bitCount
  int paletteEntrySize = 4;    // 3 in OS/2 1.x files
};

// Throws PictureError naming `source` for a truncated or damaged header, a
// size outside 1..Bitmap::kMaxSide, or a kind of bitmap that is not supported.
BmpHeader ParseBmpHeader(std::string_view bytes, std::string_view source);

}  // namespace glintex
