#pragma once
// MT19937-64, giving exactly the sequence of std::mt19937_64 for the same
// seed, written so that the refill of its 312-word state has no data-dependent
// branch (the library's takes a mispredicted branch on every other word,
// which made it several times slower on the noise effects' millions of draws).
// Cost per draw: one twist step and the tempering, done 312 draws at a time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace glintex {

class MersenneTwister64 {
 public:
  explicit MersenneTwister64(std::uint64_t seed);

  std::uint64_t operator()() {
    if (next_ == kWords) Refill();
    return output_[next_++];
  }

 private:
  static constexpr std::size_t kWords = 312;
  // Twists the whole state and tempers it into output_, in loops of fixed
  // length that the compiler can vectorise.
  void Refill();

  std::array<std::uint64_t, kWords> state_{};
  std::array<std::uint64_t, kWords> output_{};
  std::size_t next_ = kWords;  // not an int: the draws written as uint32_t could alias it
};

}  // namespace glintex
