#include "picture/PngEncoder.h"

#include <libdeflate.h>

#include <array>
#include <cstring>

#include "picture/PictureError.h"

// The filter loops are the encoder's hot spot; GCC vectorizes them only when
// asked (clang does at its default level).
#if defined(__GNUC__) && !defined(__clang__)
#define GLINTEX_VECTORIZE __attribute__((optimize("tree-vectorize")))
#else
#define GLINTEX_VECTORIZE
#endif

namespace glintex {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutU32(std::string& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 8), static_cast<char>(v)};
  out.append(bytes, 4);
}

// Appends a chunk whose data is already at the end of `out`, after the
// length and type written by BeginChunk.
std::size_t BeginChunk(std::string& out, const char* type) {
  const std::size_t start = out.size();
  PutU32(out, 0);
  out.append(type, 4);
  return start;
}

void EndChunk(std::string& out, std::size_t start) {
  const std::size_t length = out.size() - start - 8;
  for (int i = 0; i < 4; ++i) {
    out[start + static_cast<std::size_t>(i)] = static_cast<char>(length >> (24 - 8 * i));
  }
  PutU32(out, libdeflate_crc32(0, out.data() + start + 4, length + 4));
}

// The size of a filtered byte read as a signed value: |v| for v < 128,
// 256 - v above, which is min(v, -v) in byte arithmetic.
inline std::uint8_t Magnitude(std::uint8_t v) {
  const auto negated = static_cast<std::uint8_t>(-v);
  return v < negated ? v : negated;
}

// Filters one row with the best of None, Sub and Up (Up only below the first
// row): the one whose bytes, read as signed values, sum smallest (the usual
// PNG heuristic). Average and Paeth rarely win on button pictures and cost
// more than the rest of the encoding together. One pass sums all three, a
// second writes the winner; plain loops without branches, which the compiler
// turns into vector code.
GLINTEX_VECTORIZE void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
                                 std::uint8_t* out) {
  constexpr std::size_t bpp = 3;
  const std::size_t head = n < bpp ? n : bpp;
  std::uint32_t none = 0;
  std::uint32_t sub = 0;
  std::uint32_t up = 0;
  for (std::size_t i = 0; i < head; ++i) none += Magnitude(row[i]);
  sub = none;
  for (std::size_t i = bpp; i < n; ++i) {
    none += Magnitude(row[i]);
    sub += Magnitude(static_cast<std::uint8_t>(row[i] - row[i - bpp]));
  }
  if (above) {
    for (std::size_t i = 0; i < n; ++i) {
      up += Magnitude(static_cast<std::uint8_t>(row[i] - above[i]));
    }
  }

  std::uint8_t* data = out + 1;
  if (above && up < none && up < sub) {
    out[0] = 2;
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(row[i] - above[i]);
  } else if (sub < none) {
    out[0] = 1;
    for (std::size_t i = 0; i < head; ++i) data[i] = row[i];
    for (std::size_t i = bpp; i < n; ++i) {
      data[i] = static_cast<std::uint8_t>(row[i] - row[i - bpp]);
    }
  } else {
    out[0] = 0;
    std::memcpy(data, row, n);
  }
}

}  // namespace

// libdeflate keeps no state between calls, so one compressor serves every
// picture without a reset.
struct PngEncoder::Deflater {
  // Level 1: on button pictures within a twentieth of the default level's
  // size, at two thirds of its time.
  static constexpr int kLevel = 1;

  libdeflate_compressor* compressor = libdeflate_alloc_compressor(kLevel);

  Deflater() {
    if (compressor == nullptr) throw PictureError({}, "PNG could not be encoded (no compressor)");
  }
  ~Deflater() { libdeflate_free_compressor(compressor); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
};

PngEncoder::PngEncoder() : deflater_(std::make_unique<Deflater>()) {}
PngEncoder::~PngEncoder() = default;

void PngEncoder::Encode(const Bitmap& picture, std::string& out) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as PNG");
  const std::size_t stride = picture.Stride();
  const auto height = static_cast<std::size_t>(picture.Height());
  filtered_.resize((stride + 1) * height);
  for (std::size_t y = 0; y < height; ++y) {
    const int row = static_cast<int>(y);
    FilterRow(picture.Row(row), y > 0 ? picture.Row(row - 1) : nullptr, stride,
              filtered_.data() + y * (stride + 1));
  }

  out.clear();
  out.append(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());
  std::size_t chunk = BeginChunk(out, "IHDR");
  PutU32(out, static_cast<std::uint32_t>(picture.Width()));
  PutU32(out, static_cast<std::uint32_t>(picture.Height()));
  out.append({'\x08', '\x02', '\x00', '\x00', '\x00'});  // 8-bit RGB, deflate, filters, no interlace
  EndChunk(out, chunk);
  if (picture.Transparent()) {
    const Color c = picture.TransparentColor();
    chunk = BeginChunk(out, "tRNS");
    out.append({'\0', static_cast<char>(RedOf(c)), '\0', static_cast<char>(GreenOf(c)), '\0',
                static_cast<char>(BlueOf(c))});
    EndChunk(out, chunk);
  }

  libdeflate_compressor* compressor = deflater_->compressor;
  chunk = BeginChunk(out, "IDAT");
  const std::size_t dataStart = out.size();
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor, filtered_.size());
  out.resize(dataStart + bound);
  const std::size_t written = libdeflate_zlib_compress(compressor, filtered_.data(),
                                                       filtered_.size(), out.data() + dataStart, bound);
  if (written == 0) throw PictureError({}, "PNG could not be encoded (compressor failed)");
  out.resize(dataStart + written);
  EndChunk(out, chunk);
  chunk = BeginChunk(out, "IEND");
  EndChunk(out, chunk);
}

}  // namespace glintex
