#include "base/MersenneTwister64.h"

namespace glintex {
namespace {

constexpr std::size_t kShift = 156;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ull;
constexpr std::uint64_t kLower = 0x7FFFFFFFull;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;

// One twist step: the upper bit of `a` joined with the lower bits of `b`,
// shifted and conditionally xored with the matrix, without a branch.
inline std::uint64_t Twist(std::uint64_t a, std::uint64_t b, std::uint64_t far) {
  const std::uint64_t x = (a & kUpper) | (b & kLower);
  return far ^ (x >> 1) ^ ((0 - (x & 1)) & kMatrix);
}

}  // namespace

MersenneTwister64::MersenneTwister64(std::uint64_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kWords; ++i) {
    const std::uint64_t previous = state_[i - 1];
    state_[i] =
        6364136223846793005ull * (previous ^ (previous >> 62)) + static_cast<std::uint64_t>(i);
  }
}

void MersenneTwister64::Refill() {
  std::uint64_t* s = state_.data();
  std::size_t i = 0;
  for (; i < kWords - kShift; ++i) s[i] = Twist(s[i], s[i + 1], s[i + kShift]);
  // An even count (154) so that this loop vectorises too; 310 and 311 follow.
  for (; i < kWords - 2; ++i) s[i] = Twist(s[i], s[i + 1], s[i + kShift - kWords]);
  s[kWords - 2] = Twist(s[kWords - 2], s[kWords - 1], s[kShift - 2]);
  s[kWords - 1] = Twist(s[kWords - 1], s[0], s[kShift - 1]);
  for (std::size_t k = 0; k < kWords; ++k) {
    std::uint64_t y = s[k];
    y ^= (y >> 29) & 0x5555555555555555ull;
    y ^= (y << 17) & 0x71D67FFFEDA60000ull;
    y ^= (y << 37) & 0xFFF7EEE000000000ull;
    output_[k] = y ^ (y >> 43);
  }
  next_ = 0;
}

}  // namespace glintex
