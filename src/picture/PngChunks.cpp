/*
 * Checks a PNG held in memory before it is decoded. ParsePngHeader checks the signature and the
 * IHDR chunk's length, CRC, size, depth and method fields. ScanPngChunks walks the chunks up to
 * IEND and requires every chunk before the image data to be complete. It also adds up the IDAT
 * bytes present and records a 3-byte tRNS chunk of an RGB picture as a range to hide plus a
 * transparent colour. Finally it rejects image data too short to inflate into the filtered rows.
 */
#include "picture/PngChunks.h"

#include <zlib.h>

#include <cstring>
#include <string>

#include "picture/ByteOrder.h"

namespace glintex {
namespace {

constexpr std::uint8_t kSignature[kPngSignatureSize] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate never expands data by more than 1032 : 1, so image data shorter than
// this fraction of the filtered rows cannot hold the picture. The slack covers
// the zlib header and block overhead of tiny pictures.
constexpr std::uint64_t kMaxInflateRatio = 1032;
constexpr std::uint64_t kInflateSlack = 4096;

const std::uint8_t* U8(std::string_view s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

bool CrcMatches(const std::uint8_t* typeAndData, std::size_t length, std::uint32_t stored) {
  // zlib's CRC-32 over the four type bytes and `length` data bytes, compared with the stored
  // value.
  const auto crc = crc32(crc32(0L, Z_NULL, 0), typeAndData, static_cast<uInt>(length + 4));
  return static_cast<std::uint32_t>(crc) == stored;
}

// The colour type and bit depth pairs the PNG standard allows; any other colour type is refused.
bool ValidDepth(int colorType, int depth) {
  switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// Letters are kept and any other byte becomes '?', so a damaged type cannot put control bytes into
// the message.
std::string ChunkName(const std::uint8_t* type) {
  std::string name;
  for (int i = 0; i < 4; ++i) {
    const char c = static_cast<char>(type[i]);
    name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '?';
  }
  return name;
}

// Samples per pixel; greyscale and palette types fall to the default of one.
int Channels(int colorType) {
  switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

}  // namespace

bool HasPngSignature(std::string_view bytes) {
  return bytes.size() >= kPngSignatureSize && std::memcmp(bytes.data(), kSignature, kPngSignatureSize) == 0;
}

PngHeader ParsePngHeader(std::string_view bytes, std::string_view source) {
  if (!HasPngSignature(bytes)) throw PictureError(source, "not a PNG picture");
  if (bytes.size() < kPngHeaderBytes) throw PictureError(source, "PNG header is truncated");
  const std::uint8_t* p = U8(bytes) + kPngSignatureSize;
  // IHDR must come first with length 13. Its CRC follows the 8 bytes of length and type and the 13
  // data bytes.
  if (bytes::Be32(p) != 13 || std::memcmp(p + 4, "IHDR", 4) != 0) {
    throw PictureError(source, "PNG does not start with a valid IHDR chunk");
  }
  if (!CrcMatches(p + 4, 13, bytes::Be32(p + 8 + 13))) {
    throw PictureError(source, "PNG header is damaged (IHDR checksum mismatch)");
  }
  const std::uint8_t* d = p + 8;
  PngHeader h;
  h.size = CheckedPictureSize(bytes::Be32(d), bytes::Be32(d + 4), source, "PNG");
  h.bitDepth = d[8];
  h.colorType = d[9];
  if (!ValidDepth(h.colorType, h.bitDepth)) {
    throw PictureError(source, "PNG has an invalid colour type " + std::to_string(h.colorType) +
                                   " with bit depth " + std::to_string(h.bitDepth));
  }
  if (d[10] != 0 || d[11] != 0 || d[12] > 1) {
    throw PictureError(source, "PNG uses an unknown compression, filter or interlace method");
  }
  h.interlaced = d[12] == 1;
  return h;
}

PngLayout ScanPngChunks(std::string_view bytes, std::string_view source) {
  PngLayout layout;
  layout.header = ParsePngHeader(bytes, source);
  const std::uint8_t* base = U8(bytes);
  const std::size_t size = bytes.size();
  bool seenImageData = false;
  std::size_t pos = kPngHeaderBytes;
  // Guarantees a whole length and type can be read. pos never passes size, because the loop breaks
  // before an advance would overrun.
  while (size - pos >= 8) {
    const std::uint32_t length = bytes::Be32(base + pos);
    const std::uint8_t* type = base + pos + 4;
    const std::size_t available = size - pos - 8;
    // libpng allocates a buffer of the stated length for each chunk before the
    // image data, so such a chunk must really be there. Later chunks are
    // streamed or not read at all.
    if (!seenImageData && std::memcmp(type, "IDAT", 4) != 0 && available < std::uint64_t{length} + 4) {
      throw PictureError(source, "PNG data is truncated (a " + ChunkName(type) + " chunk is cut off)");
    }
    if (length > 0x7FFFFFFFu) break;  // libpng reports the damage
    if (std::memcmp(type, "IDAT", 4) == 0) {
      seenImageData = true;
      // A cut-off IDAT counts only the bytes actually present.
      layout.imageDataBytes += length < available ? length : available;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    } else if (std::memcmp(type, "tRNS", 4) == 0 && length == 3 && layout.header.colorType == 2 &&
               !seenImageData && layout.hiddenEnd == 0 && available >= 3 + 4) {
      // Hide the chunk whether or not its checksum holds; use it only if it does.
      layout.hiddenBegin = pos;
      // 8 bytes of length and type, 3 of data and 4 of CRC. Only the first such chunk is recorded,
      // since hiddenEnd stays nonzero after it.
      layout.hiddenEnd = pos + 8 + 3 + 4;
      if (CrcMatches(type, 3, bytes::Be32(type + 4 + 3))) {
        layout.byteTransparentColor = MakeColor(type[4], type[5], type[6]);
      }
    }
    if (available < std::uint64_t{length} + 4) break;
    pos += 8 + std::size_t{length} + 4;
  }

  const PngHeader& h = layout.header;
  // Example: RGB at depth 8 and width 10 gives 240 bits, so 30 bytes plus one filter byte per row.
  // 100 rows then need 3100 filtered bytes.
  const std::uint64_t rowBits = std::uint64_t(h.size.width) * std::uint64_t(Channels(h.colorType) * h.bitDepth);
  const std::uint64_t filtered = std::uint64_t(h.size.height) * ((rowBits + 7) / 8 + 1);
  // The 100-row example passes even with no image data, since 3100 is below the 4096 slack. A 1000
  // x 1000 RGB picture needs 3,001,000 bytes, so at least 2904 bytes of IDAT.
  if (filtered > layout.imageDataBytes * kMaxInflateRatio + kInflateSlack) {
    throw PictureError(source, "PNG image data is too short for a " + std::to_string(h.size.width) +
                                   " x " + std::to_string(h.size.height) + " picture");
  }
  return layout;
}

}  // namespace glintex
