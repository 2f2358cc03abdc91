#pragma once
// a·b/c rounded to the nearest integer, halves away from zero, computed in
// 64 bits so the product cannot overflow. c must not be 0.
#include <cstdint>

namespace glintex {

constexpr int MulDiv(int a, int b, int c) {
  const std::int64_t n = static_cast<std::int64_t>(a) * b;
  const std::int64_t d = c;
  std::int64_t q = n / d;  // truncated toward zero
  const std::int64_t r = n % d;
  const std::int64_t absR = r < 0 ? -r : r;
  const std::int64_t absD = d < 0 ? -d : d;
  if (2 * absR >= absD) q += ((n < 0) != (d < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

}  // namespace glintex
