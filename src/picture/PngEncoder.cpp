#include "picture/PngEncoder.h"

#include <zlib.h>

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
  const auto* data = reinterpret_cast<const Bytef*>(out.data() + start + 4);
  PutU32(out, static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(length + 4))));
}

// The size of a filtered byte read as a signed value.
inline unsigned Magnitude(std::uint8_t v) {
  const unsigned u = v;
  return u < 128 ? u : 256 - u;
}

GLINTEX_VECTORIZE unsigned long Cost(const std::uint8_t* t, std::size_t n) {
  unsigned long sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += Magnitude(t[i]);
  return sum;
}

// Filters one row with None, Sub and Up (Up only below the first row) and
// keeps the one whose bytes, read as signed values, sum smallest (the usual
// PNG heuristic). Average and Paeth rarely win on button pictures and cost
// more than the rest of the encoding together. Plain loops without branches,
// which the compiler turns into vector code.
GLINTEX_VECTORIZE void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
               std::uint8_t* out, std::array<std::vector<std::uint8_t>, 3>& trial) {
  constexpr std::size_t bpp = 3;
  std::uint8_t* sub = trial[1].data();
  const std::size_t head = n < bpp ? n : bpp;
  for (std::size_t i = 0; i < head; ++i) sub[i] = row[i];
  for (std::size_t i = bpp; i < n; ++i) sub[i] = static_cast<std::uint8_t>(row[i] - row[i - bpp]);
  std::size_t best = 0;
  unsigned long bestSum = Cost(row, n);
  if (const unsigned long left = Cost(sub, n); left < bestSum) {
    best = 1;
    bestSum = left;
  }
  if (above) {
    std::uint8_t* up = trial[2].data();
    for (std::size_t i = 0; i < n; ++i) up[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    if (Cost(up, n) < bestSum) best = 2;
  }
  out[0] = static_cast<std::uint8_t>(best);
  std::memcpy(out + 1, best == 0 ? row : trial[best].data(), n);
}

// The window (log2 bytes) that holds `bytes` of data, within zlib's range.
int WindowBitsFor(std::size_t bytes) {
  int bits = 9;
  while (bits < 15 && (std::size_t{1} << bits) < bytes) ++bits;
  return bits;
}

}  // namespace

struct PngEncoder::Deflater {
  z_stream stream{};
  int windowBits = 0;  // 0: not started
  std::array<std::vector<std::uint8_t>, 3> trial;

  ~Deflater() {
    if (windowBits != 0) deflateEnd(&stream);
  }

  // A state whose window fits `bytes`: the last one reset when it fits as
  // well, else a new one.
  void Prepare(std::size_t bytes) {
    const int bits = WindowBitsFor(bytes);
    if (bits == windowBits && deflateReset(&stream) == Z_OK) return;
    if (windowBits != 0) deflateEnd(&stream);
    windowBits = 0;
    stream = z_stream{};
    const int memLevel = bits <= 12 ? 5 : 8;
    // Level 2: within a tenth of the default level's size on button
    // pictures, at a fraction of its time.
    if (deflateInit2(&stream, 2, Z_DEFLATED, bits, memLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw PictureError({}, "PNG could not be encoded (no compressor)");
    }
    windowBits = bits;
  }
};

PngEncoder::PngEncoder() : deflater_(std::make_unique<Deflater>()) {}
PngEncoder::~PngEncoder() = default;

void PngEncoder::Encode(const Bitmap& picture, std::string& out) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as PNG");
  const std::size_t stride = picture.Stride();
  const auto height = static_cast<std::size_t>(picture.Height());
  filtered_.resize((stride + 1) * height);
  for (auto& t : deflater_->trial) t.resize(stride);
  for (std::size_t y = 0; y < height; ++y) {
    FilterRow(picture.Row(static_cast<int>(y)), y > 0 ? picture.Row(static_cast<int>(y) - 1) : nullptr,
              stride, filtered_.data() + y * (stride + 1), deflater_->trial);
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

  Deflater& d = *deflater_;
  d.Prepare(filtered_.size());
  chunk = BeginChunk(out, "IDAT");
  const std::size_t dataStart = out.size();
  const uLong bound = deflateBound(&d.stream, static_cast<uLong>(filtered_.size()));
  out.resize(dataStart + bound);
  d.stream.next_in = filtered_.data();
  d.stream.avail_in = static_cast<uInt>(filtered_.size());
  d.stream.next_out = reinterpret_cast<Bytef*>(out.data() + dataStart);
  d.stream.avail_out = static_cast<uInt>(bound);
  if (deflate(&d.stream, Z_FINISH) != Z_STREAM_END) {
    throw PictureError({}, "PNG could not be encoded (compressor failed)");
  }
  out.resize(dataStart + d.stream.total_out);
  EndChunk(out, chunk);
  chunk = BeginChunk(out, "IEND");
  EndChunk(out, chunk);
}

}  // namespace glintex
