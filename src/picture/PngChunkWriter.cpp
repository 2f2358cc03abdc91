/*
 * Builds PNG data in a string. BeginPngChunk writes a zero length placeholder and the type, and
 * the caller then appends the data. EndPngChunk patches in the big-endian length and appends
 * libdeflate's CRC-32 over type and data.
 */
#include "picture/PngChunkWriter.h"

#include <libdeflate.h>

namespace glintex {

void AppendPngSignature(std::string& out) { out.append("\x89PNG\r\n\x1A\n", 8); }

void AppendBe32(std::string& out, std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, 4);
}

std::size_t BeginPngChunk(std::string& out, const char (&type)[5]) {
  const std::size_t start = out.size();
  AppendBe32(out, 0);
  out.append(type, 4);
  return start;
}

void EndPngChunk(std::string& out, std::size_t start) {
  // The length excludes the 8 bytes of the length field and type.
  const std::size_t length = out.size() - start - 8;
  for (int i = 0; i < 4; ++i) {
    out[start + static_cast<std::size_t>(i)] = static_cast<char>(length >> (24 - 8 * i));
  }
  AppendBe32(out, libdeflate_crc32(0, out.data() + start + 4, length + 4));
}

}  // namespace glintex
