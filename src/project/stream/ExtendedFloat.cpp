/*
 * Converts between double and the 10-byte extended float. The bytes split into a 64-bit mantissa
 * with an explicit leading bit, a 15-bit exponent biased by 16383, and a sign bit. Values are
 * rescaled with ldexp and frexp.
 */
#include "project/stream/ExtendedFloat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace glintex {
namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;

}  // namespace

double ExtendedToDouble(const ExtendedBytes& b) {
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | b[i];
  const bool negative = (b[9] & 0x80) != 0;
  const int exponent = ((b[9] & 0x7F) << 8) | b[8];
  double value = 0;
  if (exponent == kMaxExponent) {
    // The all-ones exponent means infinity when the mantissa below its leading bit is zero, and
    // NaN otherwise.
    value = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::quiet_NaN();
  } else if (mantissa != 0) {
    value = std::ldexp(static_cast<double>(mantissa), exponent - kBias - 63);
  }
  return negative ? -value : value;
}

ExtendedBytes DoubleToExtended(double value) {
  ExtendedBytes b{};
  const bool negative = std::signbit(value);
  std::uint64_t mantissa = 0;
  int exponent = 0;
  if (std::isnan(value)) {
    exponent = kMaxExponent;
    mantissa = 0xC000000000000000u;
  } else if (std::isinf(value)) {
    exponent = kMaxExponent;
    mantissa = 0x8000000000000000u;
  } else if (value != 0) {
    int e = 0;
    const double m = std::frexp(std::fabs(value), &e);  // value = m * 2^e, m in [0.5, 1)
    mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
    // Tracing 1.0: frexp gives 0.5 and e = 1, so the mantissa is 2^63 with only its top bit set
    // and the exponent is 16383, the bias. Because m stays below 1, the mantissa fits in 64 bits.
    exponent = e + kBias - 1;
  }
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(mantissa >> (8 * i));
  b[8] = static_cast<unsigned char>(exponent & 0xFF);
  b[9] = static_cast<unsigned char>(((exponent >> 8) & 0x7F) | (negative ? 0x80 : 0));
  return b;
}

}  // namespace glintex
