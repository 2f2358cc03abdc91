#pragma once
// The program's one source of random numbers: random names, noise and spray.
// Code that needs chance takes a RandomSource& so that tests can put a
// scripted sequence in its place. With GLINTEX_SEED=N in the environment a
// run is repeatable.
#include <cstdint>
#include <memory>
#include <span>

namespace glintex {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // A whole number drawn uniformly from 0 .. n - 1; 0 when n is 0.
  virtual std::uint32_t NextBelow(std::uint32_t n) = 0;

  // Fills `out` with draws below n: the same values in the same order as one
  // NextBelow(n) per element. The default does exactly that; a source may
  // override it to save the per-draw call (the noise effects draw a row at once).
  virtual void FillBelow(std::uint32_t n, std::span<std::uint32_t> out);

  // Fills `out` with groups of 1 + followers draws: a lead r below n, then
  // `followers` draws below factor·r (0 when that is 0). The same values in
  // the same order as one NextBelow per draw; the default does exactly that.
  // Spray draws this way (r, then two offsets below 2r, per pixel). The size
  // of `out` must be a multiple of 1 + followers.
  virtual void FillBelowGroups(std::uint32_t n, std::uint32_t followers, std::uint32_t factor,
                               std::span<std::uint32_t> out);
};

// A Mersenne-Twister source with a fixed seed: the same seed gives the same
// sequence on every platform.
std::unique_ptr<RandomSource> MakeSeededRandomSource(std::uint64_t seed);

// Seeded from GLINTEX_SEED when it holds a decimal number, otherwise from
// std::random_device.
std::unique_ptr<RandomSource> MakeRandomSourceFromEnvironment();

}  // namespace glintex
