#include "editor/PackedPicture.h"

#include <cstddef>
#include <cstring>

namespace glintex {
namespace {

enum RowForm : std::uint8_t { kSameAsAbove = 0, kRuns = 1, kRaw = 2 };
constexpr int kLongestRun = 256;

// Runs of `row` (width pixels) written at `out`, stopping before `limit`.
// Returns the end of what was written, or nullptr when the runs would not
// fit, so the caller stores the row raw instead.
std::uint8_t* WriteRuns(const std::uint8_t* row, int width, std::uint8_t* out,
                        const std::uint8_t* limit) {
  const std::uint8_t* p = row;
  const std::uint8_t* const end = row + static_cast<std::size_t>(width) * 3;
  while (p < end) {
    if (limit - out < 4) return nullptr;
    const std::uint8_t r = p[0];
    const std::uint8_t g = p[1];
    const std::uint8_t b = p[2];
    const std::ptrdiff_t left = (end - p) / 3;
    const std::uint8_t* const runEnd = p + (left < kLongestRun ? left : kLongestRun) * 3;
    const std::uint8_t* q = p + 3;
    while (q < runEnd && q[0] == r && q[1] == g && q[2] == b) q += 3;
    out[0] = static_cast<std::uint8_t>((q - p) / 3 - 1);
    out[1] = r;
    out[2] = g;
    out[3] = b;
    out += 4;
    p = q;
  }
  return out;
}

// Fills a row from its runs; returns the first byte after them.
const std::uint8_t* ReadRuns(const std::uint8_t* in, std::uint8_t* row, int width) {
  std::uint8_t* p = row;
  std::uint8_t* const end = row + static_cast<std::size_t>(width) * 3;
  while (p < end) {
    const int length = in[0] + 1;
    const std::uint8_t r = in[1];
    const std::uint8_t g = in[2];
    const std::uint8_t b = in[3];
    in += 4;
    for (int i = 0; i < length; ++i, p += 3) {
      p[0] = r;
      p[1] = g;
      p[2] = b;
    }
  }
  return in;
}

}  // namespace

void PackedPicture::Pack(const Bitmap& picture, std::vector<std::uint8_t>& scratch) {
  width_ = picture.Width();
  height_ = picture.Height();
  const std::size_t stride = picture.Stride();
  // Worst case: every row raw behind its form byte.
  const std::size_t worst = static_cast<std::size_t>(height_) * (stride + 1);
  if (scratch.size() < worst) scratch.resize(worst);
  std::uint8_t* out = scratch.data();
  const std::size_t runBudget = stride - stride / 4;  // runs must save a quarter
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = picture.Row(y);
    if (y > 0 && std::memcmp(row, picture.Row(y - 1), stride) == 0) {
      *out++ = kSameAsAbove;
      continue;
    }
    std::uint8_t* const runs = WriteRuns(row, width_, out + 1, out + 1 + runBudget);
    if (runs != nullptr) {
      *out = kRuns;
      out = runs;
    } else {
      *out++ = kRaw;
      std::memcpy(out, row, stride);
      out += stride;
    }
  }
  const auto size = static_cast<std::size_t>(out - scratch.data());
  // Keep no more heap than the snapshot needs: a slot that held a larger
  // picture gives its surplus back.
  if (bytes_.capacity() > size + size / 2) std::vector<std::uint8_t>().swap(bytes_);
  bytes_.assign(scratch.data(), out);
  filled_ = true;
}

bool PackedPicture::Unpack(Bitmap& out) const {
  if (!filled_) return false;
  if (out.Width() != width_ || out.Height() != height_) out.Resize(width_, height_);
  const std::size_t stride = out.Stride();
  const std::uint8_t* in = bytes_.data();
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = out.Row(y);
    const std::uint8_t form = *in++;
    if (form == kSameAsAbove) {
      std::memcpy(row, out.Row(y - 1), stride);
    } else if (form == kRuns) {
      in = ReadRuns(in, row, width_);
    } else {
      std::memcpy(row, in, stride);
      in += stride;
    }
  }
  return true;
}

}  // namespace glintex
