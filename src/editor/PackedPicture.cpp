#include "editor/PackedPicture.h"

#include <cstring>

namespace glintex {
namespace {

enum RowForm : std::uint8_t { kAsAbove = 0, kOps = 1, kRaw = 2 };
// An op's control byte: the kind in the top two bits, length - 1 below.
enum OpKind : std::uint8_t { kCopyAbove = 0, kRun = 1, kLiteral = 2 };
constexpr int kLongestOp = 64;
constexpr std::size_t kLargestOp = 1 + 3 * kLongestOp;  // a literal of 64 pixels

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// How many pixels from `x` on (at most `limit`) equal the row above.
int CopyLength(const std::uint8_t* row, const std::uint8_t* above, int x, int limit) {
  if (above == nullptr) return 0;
  int n = 0;
  while (n < limit && SamePixel(row + (x + n) * 3, above + (x + n) * 3)) ++n;
  return n;
}

// How many pixels from `x` on (at most `limit`) have pixel x's colour.
int RunLength(const std::uint8_t* row, int x, int limit) {
  int n = 1;
  while (n < limit && SamePixel(row + (x + n) * 3, row + x * 3)) ++n;
  return n;
}

std::uint8_t Control(OpKind kind, int length) {
  return static_cast<std::uint8_t>((kind << 6) | (length - 1));
}

// The ops of `row` (width pixels; `above` null for the first row) written
// at `out`, or nullptr when they would pass `limit`.
std::uint8_t* WriteOps(const std::uint8_t* row, const std::uint8_t* above, int width,
                       std::uint8_t* out, const std::uint8_t* limit) {
  std::uint8_t* literal = nullptr;  // control byte of the literal being grown
  int x = 0;
  while (x < width) {
    if (limit - out < static_cast<std::ptrdiff_t>(kLargestOp)) return nullptr;
    const int most = width - x < kLongestOp ? width - x : kLongestOp;
    const int copy = CopyLength(row, above, x, most);
    const int run = copy == most ? 1 : RunLength(row, x, most);
    if (copy > 0 && copy >= run) {
      *out++ = Control(kCopyAbove, copy);
      x += copy;
      literal = nullptr;
    } else if (run >= 2) {
      *out++ = Control(kRun, run);
      std::memcpy(out, row + x * 3, 3);
      out += 3;
      x += run;
      literal = nullptr;
    } else {
      if (literal == nullptr || (*literal & 0x3F) == kLongestOp - 1) {
        literal = out;
        *out++ = Control(kLiteral, 1);
      } else {
        ++*literal;
      }
      std::memcpy(out, row + x * 3, 3);
      out += 3;
      ++x;
    }
  }
  return out;
}

const std::uint8_t* ReadOps(const std::uint8_t* in, std::uint8_t* row, const std::uint8_t* above,
                            int width) {
  std::uint8_t* p = row;
  std::uint8_t* const end = row + static_cast<std::size_t>(width) * 3;
  while (p < end) {
    const int kind = in[0] >> 6;
    const std::size_t bytes = static_cast<std::size_t>((in[0] & 0x3F) + 1) * 3;
    ++in;
    if (kind == kCopyAbove) {
      std::memcpy(p, above + (p - row), bytes);
    } else if (kind == kRun) {
      for (std::size_t i = 0; i < bytes; i += 3) std::memcpy(p + i, in, 3);
      in += 3;
    } else {
      std::memcpy(p, in, bytes);
      in += bytes;
    }
    p += bytes;
  }
  return in;
}

}  // namespace

void PackedPicture::Pack(const Bitmap& picture, std::vector<std::uint8_t>& scratch) {
  width_ = picture.Width();
  height_ = picture.Height();
  const std::size_t stride = picture.Stride();
  // Ops stop before they pass 7/8 of the row; a few more bytes of room let
  // the last check allow a whole op.
  const std::size_t budget = stride - stride / 8;
  const std::size_t worst = static_cast<std::size_t>(height_) * (stride + 1) + kLargestOp;
  if (scratch.size() < worst) scratch.resize(worst);
  std::uint8_t* out = scratch.data();
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = picture.Row(y);
    const std::uint8_t* above = y > 0 ? picture.Row(y - 1) : nullptr;
    if (above != nullptr && std::memcmp(row, above, stride) == 0) {
      *out++ = kAsAbove;
      continue;
    }
    std::uint8_t* const ops = WriteOps(row, above, width_, out + 1, out + 1 + budget + kLargestOp);
    if (ops != nullptr && static_cast<std::size_t>(ops - (out + 1)) <= budget) {
      *out = kOps;
      out = ops;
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
    const std::uint8_t* above = y > 0 ? out.Row(y - 1) : nullptr;
    const std::uint8_t form = *in++;
    if (form == kAsAbove) {
      std::memcpy(row, above, stride);
    } else if (form == kOps) {
      in = ReadOps(in, row, above, width_);
    } else {
      std::memcpy(row, in, stride);
      in += stride;
    }
  }
  return true;
}

}  // namespace glintex
