#pragma once
// The 10-byte extended-precision float of component streams (x87 layout,
// little-endian: 64-bit mantissa with explicit leading bit, 15-bit exponent,
// sign), converted from and to double.
#include <array>

namespace glintex {

using ExtendedBytes = std::array<unsigned char, 10>;

// Rounds to the nearest double; too large gives infinity, too small zero.
double ExtendedToDouble(const ExtendedBytes& bytes);
// Exact: every double is an extended value.
ExtendedBytes DoubleToExtended(double value);

}  // namespace glintex
