#pragma once
// A walk over a PNG file's chunk list, done before libpng sees the data. It
// checks the header and the picture size before anything is allocated, refuses
// a size that the image data cannot possibly hold, and finds the non-standard
// transparent-colour chunk some writers put in truecolour files: "tRNS" with
// three bytes (one per channel) instead of three 16-bit samples. libpng
// rejects that form, so the walk records its colour and names the byte range
// that the decoder hides from libpng. Cost: one pass over the chunk headers,
// plus a CRC of that one small chunk.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "picture/Color.h"
#include "picture/PictureSize.h"

namespace glintex {

inline constexpr std::size_t kPngSignatureSize = 8;
// Signature plus the whole IHDR chunk.
inline constexpr std::size_t kPngHeaderBytes = kPngSignatureSize + 8 + 13 + 4;

bool HasPngSignature(std::string_view bytes);

struct PngHeader {
  PictureSize size;
  int bitDepth = 0;
  int colorType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
  bool interlaced = false;
};

struct PngLayout {
  PngHeader header;
  std::uint64_t imageDataBytes = 0;           // sum of the IDAT lengths present
  std::optional<Color> byteTransparentColor;  // from a 3-byte truecolour tRNS
  std::size_t hiddenBegin = 0;                // bytes [hiddenBegin, hiddenEnd) are
  std::size_t hiddenEnd = 0;                  // not shown to libpng
};

// Reads the signature and IHDR at the start of `bytes` (at least
// kPngHeaderBytes are needed). Throws PictureError for a damaged header, an
// invalid bit depth / colour type pair or a size outside 1..Bitmap::kMaxSide.
PngHeader ParsePngHeader(std::string_view bytes, std::string_view source);

// Walks the whole chunk list. Throws like ParsePngHeader, and also when the
// image data is far too short for the stated size.
PngLayout ScanPngChunks(std::string_view bytes, std::string_view source);

}  // namespace glintex
