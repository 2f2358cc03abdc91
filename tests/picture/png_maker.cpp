/*
 * Builds PNG byte strings for tests, either through libpng or by hand, and edits them chunk by
 * chunk. MakePng points libpng's output at a std::string through Append and hands the whole libpng
 * call sequence to Write. Write packs each row with PackRow and writes the picture. Chunk,
 * ListChunks and InsertChunk frame, locate and splice raw chunks. HandMadePng and Deflate assemble
 * minimal files without libpng, so the header fields can hold values libpng would refuse.
 */
#include "png_maker.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace glintex::testing {
namespace {

// libpng write callback: the io pointer is the string that MakePng registered with
// png_set_write_fn, so every encoded byte is appended to it.
void Append(png_structp png, png_bytep data, std::size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void NoFlush(png_structp) {}

// Writes most significant byte first, as PNG requires, e.g. 13 becomes 00 00 00 0D.
void PutBe32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// Packs one row of samples the way PNG stores them.
void PackRow(const RawPng& in, int y, std::vector<png_byte>& row) {
  const int channels = ChannelsOf(in.colorType);
  const std::size_t count = static_cast<std::size_t>(in.width) * channels;
  const std::uint16_t* s = in.samples.data() + static_cast<std::size_t>(y) * count;
  // Rounds bits up to whole bytes, e.g. 13 samples at depth 2 are 26 bits, so 4 bytes. The row
  // starts zeroed because sub-byte samples are ORed in.
  row.assign((count * in.bitDepth + 7) / 8, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (in.bitDepth == 16) {
      // 16-bit samples go high byte first.
      row[i * 2] = static_cast<png_byte>(s[i] >> 8);
      row[i * 2 + 1] = static_cast<png_byte>(s[i] & 0xFF);
    } else {
      const std::size_t bit = i * in.bitDepth;
      // Sub-byte samples fill each byte from its top bit, e.g. depth 2, i = 1: bit 2, shift 8 - 2
      // - 2 = 4. At depth 8 the shift is 0 and the byte is row[i].
      row[bit / 8] = static_cast<png_byte>(row[bit / 8] | (s[i] << (8 - in.bitDepth - bit % 8)));
    }
  }
}

bool Write(png_structp png, png_infop info, const RawPng& in, std::vector<png_color>* palette,
           std::vector<std::vector<png_byte>>* rows, std::vector<png_bytep>* pointers) {
  // libpng jumps back here on any error. The vectors live in MakePng's frame, and this frame holds
  // only trivial objects, so the jump skips no destructor; MakePng then frees the structs and
  // throws.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(in.width), static_cast<png_uint_32>(in.height),
               in.bitDepth, in.colorType, in.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette->empty()) png_set_PLTE(png, info, palette->data(), static_cast<int>(palette->size()));
  if (!in.paletteAlpha.empty()) {
    png_set_tRNS(png, info, const_cast<png_bytep>(in.paletteAlpha.data()),
                 static_cast<int>(in.paletteAlpha.size()), nullptr);
  }
  // gray and red both take the first value, so one array serves grey and truecolour pictures
  // alike; libpng uses the fields that match the colour type.
  if (in.transparentSample) {
    png_color_16 key{};
    key.gray = (*in.transparentSample)[0];
    key.red = (*in.transparentSample)[0];
    key.green = (*in.transparentSample)[1];
    key.blue = (*in.transparentSample)[2];
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  // rows was sized to the height by MakePng; packing happens after png_write_info, and
  // png_write_image applies Adam7 interlacing from these full rows.
  for (int y = 0; y < in.height; ++y) PackRow(in, y, (*rows)[static_cast<std::size_t>(y)]);
  for (std::size_t y = 0; y < rows->size(); ++y) (*pointers)[y] = (*rows)[y].data();
  png_write_image(png, pointers->data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

// PNG colour types: 2 is RGB, 4 grey plus alpha, 6 RGBA; grey (0) and palette (3) have one sample.
int ChannelsOf(int colorType) {
  switch (colorType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

void FillPattern(RawPng& png, unsigned seed) {
  const std::size_t count = static_cast<std::size_t>(png.width) * png.height * ChannelsOf(png.colorType);
  // Palette samples are indices, so they must stay below the palette size; other samples stay
  // below 2^bitDepth, e.g. 16 at depth 4.
  const unsigned limit = png.colorType == 3 ? static_cast<unsigned>(png.palette.size()) : (1u << png.bitDepth);
  png.samples.resize(count);
  unsigned state = seed * 2654435761u + 1;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    // Make sure the extremes appear.
    unsigned v = (state >> 8) % limit;
    // Every 7th sample is forced to the maximum and every 11th to zero. Zero wins where both
    // apply, e.g. i = 0 or 77.
    if (i % 7 == 0) v = limit - 1;
    if (i % 11 == 0) v = 0;
    png.samples[i] = static_cast<std::uint16_t>(v);
  }
}

std::string MakePng(const RawPng& in) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, NoFlush);
  std::vector<png_color> palette;
  for (const auto& p : in.palette) palette.push_back({p[0], p[1], p[2]});
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(in.height));
  std::vector<png_bytep> pointers(rows.size());
  const bool ok = Write(png, info, in, &palette, &rows, &pointers);
  // Runs on both paths, so the structs are freed before any throw.
  png_destroy_write_struct(&png, &info);
  if (!ok) throw std::runtime_error("test PNG could not be written");
  return out;
}

// The length field counts only the data; the CRC covers type and data but not the length, hence
// the skip of 4 bytes. badCrc flips the lowest bit of the CRC.
std::string Chunk(std::string_view type, std::string_view data, bool badCrc) {
  std::string c;
  PutBe32(c, static_cast<std::uint32_t>(data.size()));
  c += type;
  c += data;
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(c.data() + 4), static_cast<uInt>(c.size() - 4));
  PutBe32(c, static_cast<std::uint32_t>(crc) ^ (badCrc ? 1u : 0u));
  return c;
}

// Starts after the 8-byte signature; each chunk adds 12 bytes of length, type and CRC. The loop
// stops when fewer than 12 bytes remain. A span is taken from its length field, so in a truncated
// file it can reach past the end.
std::vector<ChunkSpan> ListChunks(std::string_view png) {
  std::vector<ChunkSpan> list;
  std::size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const auto* p = reinterpret_cast<const unsigned char*>(png.data() + pos);
    const std::size_t length = (std::size_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    list.push_back({std::string(png.substr(pos + 4, 4)), pos, length + 12});
    pos += length + 12;
  }
  return list;
}

// The chunk is inserted at the match's offset, so it ends up directly in front of it. Throws when
// no chunk of that type exists.
std::string InsertChunk(std::string png, std::string_view before, std::string_view chunk) {
  for (const ChunkSpan& c : ListChunks(png)) {
    if (c.type == before) {
      png.insert(c.offset, chunk);
      return png;
    }
  }
  throw std::runtime_error("no chunk to insert before");
}

// compressBound gives a buffer that compress cannot overflow; compress stores the real length in
// size, and the string is cut to it.
std::string Deflate(std::string_view raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

std::string HandMadePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType,
                        std::string_view idat) {
  std::string ihdr;
  PutBe32(ihdr, width);
  PutBe32(ihdr, height);
  ihdr += static_cast<char>(bitDepth);
  ihdr += static_cast<char>(colorType);
  // Compression, filter and interlace method are all 0, making IHDR 13 bytes of data.
  ihdr += std::string(3, '\0');
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", idat) + Chunk("IEND", "");
}

}  // namespace glintex::testing
