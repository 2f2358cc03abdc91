/*
 * Reads and writes tEXt chunks by walking the raw chunk list of a PNG file. ChunkAt parses the
 * length, type, data and CRC at an offset, and gives nothing when the chunk would run past the
 * end, which also ends every walk. FindPngTextChunk walks from just after the signature until it
 * reaches image data or the end. WithPngTextChunk copies the bytes up to the end of IHDR and
 * inserts its new chunk there. It then copies every later chunk except tEXt chunks of the same
 * keyword, and appends any bytes after the last whole chunk.
 */
#include "picture/PngTextChunk.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "picture/ByteOrder.h"
#include "picture/PngChunks.h"

namespace glintex {
namespace {

// 4 length bytes, 4 type bytes and 4 CRC bytes.
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC

const std::uint8_t* U8(std::string_view s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

std::uint32_t Crc(std::string_view typeAndData) {
  // The PNG CRC is zlib's crc32 over type and data, starting from crc32's initial value.
  return static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), U8(typeAndData), static_cast<uInt>(typeAndData.size())));
}

void PutBe32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// One chunk in place: its type and data inside the file's bytes.
struct Chunk {
  std::string_view type;
  std::string_view data;
  std::size_t end = 0;  // offset just past its CRC
  bool crcMatches = false;
};

// The chunk at `offset`, or nothing when it runs past the end.
std::optional<Chunk> ChunkAt(std::string_view png, std::size_t offset) {
  // Checking the size first keeps the subtraction from wrapping.
  if (png.size() < kChunkOverhead || offset > png.size() - kChunkOverhead) return std::nullopt;
  const std::uint32_t length = bytes::Be32(U8(png) + offset);
  // Compared against the room that is left, so the sum cannot overflow: a 100-byte file at offset
  // 33 allows a length of at most 55.
  if (length > png.size() - kChunkOverhead - offset) return std::nullopt;
  Chunk chunk;
  chunk.type = png.substr(offset + 4, 4);
  chunk.data = png.substr(offset + 8, length);
  chunk.end = offset + kChunkOverhead + length;
  // The stored CRC is the four bytes right after the data.
  chunk.crcMatches = Crc(png.substr(offset + 4, 4 + std::size_t{length})) ==
                     bytes::Be32(U8(png) + offset + 8 + length);
  return chunk;
}

bool IsTextOf(const Chunk& chunk, std::string_view keyword) {
  // The keyword must be followed by the zero byte, so "Glintex" does not match a "Glintex button"
  // chunk.
  return chunk.type == "tEXt" && chunk.data.size() > keyword.size() &&
         chunk.data.substr(0, keyword.size()) == keyword && chunk.data[keyword.size()] == '\0';
}

bool ValidKeyword(std::string_view keyword) {
  // 1 to 79 bytes, each from 0x20 to 0x7E, with no space at either end.
  if (keyword.empty() || keyword.size() > 79) return false;
  for (const char c : keyword) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  }
  return keyword.front() != ' ' && keyword.back() != ' ';
}

}  // namespace

std::optional<std::string> FindPngTextChunk(std::string_view png, std::string_view keyword) {
  if (!HasPngSignature(png) || keyword.empty()) return std::nullopt;
  std::size_t offset = kPngSignatureSize;
  while (const std::optional<Chunk> chunk = ChunkAt(png, offset)) {
    // Only chunks before the image data are searched.
    if (chunk->type == "IDAT" || chunk->type == "IEND") break;
    // A matching chunk whose CRC fails is skipped, and the search goes on.
    if (IsTextOf(*chunk, keyword) && chunk->crcMatches) {
      const std::string_view text = chunk->data.substr(keyword.size() + 1);
      // An overlong text gives nothing at all; later chunks are not tried.
      if (text.size() > kMaxPngTextBytes) return std::nullopt;
      return std::string(text);
    }
    offset = chunk->end;
  }
  return std::nullopt;
}

std::string WithPngTextChunk(std::string_view png, std::string_view keyword, std::string_view text) {
  if (!ValidKeyword(keyword)) throw std::invalid_argument("a PNG text keyword is 1 to 79 printable characters");
  const std::optional<Chunk> header = HasPngSignature(png) ? ChunkAt(png, kPngSignatureSize) : std::nullopt;
  // IHDR must be the first chunk.
  if (!header || header->type != "IHDR") throw std::invalid_argument("not a PNG file");

  std::string typeAndData = "tEXt";
  typeAndData.append(keyword);
  typeAndData += '\0';
  typeAndData.append(text);

  std::string out(png.substr(0, header->end));
  out.reserve(png.size() + typeAndData.size() + 8);
  // The length counts the data only, not the 4 type bytes.
  PutBe32(out, static_cast<std::uint32_t>(typeAndData.size() - 4));
  out += typeAndData;
  PutBe32(out, Crc(typeAndData));
  std::size_t offset = header->end;
  while (const std::optional<Chunk> chunk = ChunkAt(png, offset)) {
    // Matching tEXt chunks are dropped wherever they are, whatever their CRC.
    if (!IsTextOf(*chunk, keyword)) out.append(png.substr(offset, chunk->end - offset));
    offset = chunk->end;
  }
  out.append(png.substr(offset));  // whatever trails the last whole chunk stays as it was
  return out;
}

}  // namespace glintex
