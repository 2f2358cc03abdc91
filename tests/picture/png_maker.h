#pragma once
// Test helpers that write PNG files with libpng directly (any colour type,
// bit depth and interlacing) and take them apart chunk by chunk, so tests can
// splice in or damage single chunks with correct or wrong checksums. The
// reader of pixels with their alpha is support/RgbaPng.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/RgbaPng.h"

namespace glintex::testing {

struct RawPng {
  int width = 1;
  int height = 1;
  int colorType = 2;  // PNG colour type
  int bitDepth = 8;
  bool interlaced = false;
  // width * height * channels samples, row by row, each below 2^bitDepth.
  std::vector<std::uint16_t> samples;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> paletteAlpha;  // tRNS of a palette picture
  // tRNS of a grey (first value) or truecolour picture.
  std::optional<std::array<std::uint16_t, 3>> transparentSample;
};

int ChannelsOf(int colorType);

// Fills `samples` with a deterministic pattern that uses the whole range.
void FillPattern(RawPng& png, unsigned seed);

std::string MakePng(const RawPng& png);

// A chunk with its length and a correct CRC (or a wrong one when asked).
std::string Chunk(std::string_view type, std::string_view data, bool badCrc = false);

struct ChunkSpan {
  std::string type;
  std::size_t offset = 0;  // of the length field
  std::size_t size = 0;    // whole chunk, 12 + data length
};
std::vector<ChunkSpan> ListChunks(std::string_view png);

// Inserts `chunk` in front of the first chunk of type `before`.
std::string InsertChunk(std::string png, std::string_view before, std::string_view chunk);

// A PNG made by hand: signature, the given IHDR fields, `idat` as one IDAT
// chunk (already compressed) and IEND.
std::string HandMadePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType,
                        std::string_view idat);

std::string Deflate(std::string_view raw);

}  // namespace glintex::testing
