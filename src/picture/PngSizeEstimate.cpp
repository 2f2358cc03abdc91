#include "picture/PngSizeEstimate.h"

#include <bit>
#include <cstring>

#include "picture/Vectorize.h"

namespace glintex {
namespace {

// What a byte inside a match costs, in bits: a long match spreads its few
// bytes of length and distance codes over many bytes.
constexpr float kRepeatBits = 0.4f;

// log2 within a few hundredths, from the float's exponent and a quadratic
// fit of its mantissa: plenty for an estimate, and far cheaper than log2f.
inline float RoughLog2(float v) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  const float exponent = static_cast<float>(static_cast<int>(bits >> 23) - 127);
  const float m = std::bit_cast<float>((bits & 0x007FFFFFu) | 0x3F800000u);  // 1 <= m < 2
  return exponent + (-0.34484843f * m + 2.02466578f) * m - 0.67487759f;
}

}  // namespace

GLINTEX_VECTORIZE double EstimateDeflatedBytes(std::span<const std::uint8_t> filtered, std::size_t stride,
                                                int bytesPerPixel, std::vector<std::uint8_t>& fresh) {
  const std::uint8_t* d = filtered.data();
  const std::size_t n = filtered.size();
  const auto bpp = static_cast<std::size_t>(bytesPerPixel);
  // First mark the bytes that repeat neither neighbour (a loop the compiler
  // turns into vector code), then count only those: most bytes repeat.
  fresh.resize(n);
  std::uint8_t* f = fresh.data();
  std::size_t i = 0;
  for (; i < n && i < stride; ++i) f[i] = i < bpp || d[i] != d[i - bpp];
  for (; i < n; ++i) f[i] = static_cast<std::uint8_t>((d[i] != d[i - bpp]) & (d[i] != d[i - stride]));
  // Eight marks at a time: most words of marks are all zero and skipped;
  // within the others the counting has no branch, as the marks follow the
  // picture too irregularly to predict.
  std::uint32_t counts[256] = {};
  for (i = 0; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, f + i, 8);
    if (word == 0) continue;
    for (std::size_t k = i; k < i + 8; ++k) counts[d[k]] += f[k];
  }
  for (; i < n; ++i) counts[d[i]] += f[i];

  // Entropy of the bytes that do not repeat: sum of c * log2(total / c).
  std::uint32_t total = 0;
  float sumCLogC = 0;
  for (const std::uint32_t c : counts) {
    if (c == 0) continue;
    total += c;
    sumCLogC += static_cast<float>(c) * RoughLog2(static_cast<float>(c));
  }
  float bits = total > 0 ? static_cast<float>(total) * RoughLog2(static_cast<float>(total)) - sumCLogC : 0.0f;
  bits += static_cast<float>(n - total) * kRepeatBits;
  return static_cast<double>(bits) / 8;
}

}  // namespace glintex
