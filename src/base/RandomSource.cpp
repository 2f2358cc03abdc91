#include "base/RandomSource.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <random>

namespace glintex {
namespace {

// Every raw draw below this is accepted whatever the bound (n < 2^32): the
// rejection limit UINT64_MAX - (UINT64_MAX % n) never lies lower.
constexpr std::uint64_t kAlwaysAccepted = UINT64_MAX - 0xFFFFFFFFull;

__extension__ using Uint128 = unsigned __int128;

// x % n for one fixed n by two multiplications instead of a division
// (Lemire, Kaser and Kurz, "Faster remainder by direct computation", 2019:
// with a 128-bit reciprocal the result is exact for every 64-bit x).
class FixedRemainder {
 public:
  explicit FixedRemainder(std::uint32_t n) : n_(n), m_(~Uint128{0} / n + 1) {}

  std::uint32_t Of(std::uint64_t x) const {
    const Uint128 low = m_ * x;
    const Uint128 bottom = (static_cast<std::uint64_t>(low) * Uint128{n_}) >> 64;
    const Uint128 top = static_cast<std::uint64_t>(low >> 64) * Uint128{n_};
    return static_cast<std::uint32_t>((bottom + top) >> 64);
  }

 private:
  std::uint64_t n_;
  Uint128 m_;
};

class MersenneRandomSource final : public RandomSource {
 public:
  explicit MersenneRandomSource(std::uint64_t seed) : engine_(seed) {}

  // Rejection sampling on the raw engine output rather than
  // std::uniform_int_distribution, whose results differ between standard
  // libraries; a seed must give the same names everywhere.
  std::uint32_t NextBelow(std::uint32_t n) override {
    if (n == 0) return 0;
    return static_cast<std::uint32_t>(Accepted(n) % n);
  }

  // The same draws as NextBelow, with the remainder's division done once.
  void FillBelow(std::uint32_t n, std::span<std::uint32_t> out) override {
    if (n == 0) {
      std::fill(out.begin(), out.end(), 0u);
      return;
    }
    const FixedRemainder remainder(n);
    for (std::uint32_t& v : out) v = remainder.Of(Accepted(n));
  }

 private:
  // One raw draw that lies below the largest multiple of n, so that the
  // remainder is uniform.
  std::uint64_t Accepted(std::uint32_t n) {
    std::uint64_t x = engine_();
    if (x < kAlwaysAccepted) return x;
    const std::uint64_t range = std::uint64_t{n};
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    while (x >= limit) x = engine_();
    return x;
  }

  std::mt19937_64 engine_;
};

bool SeedFromEnvironment(std::uint64_t& seed) {
  const char* text = std::getenv("GLINTEX_SEED");
  if (text == nullptr || *text == '\0') return false;
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, seed);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

void RandomSource::FillBelow(std::uint32_t n, std::span<std::uint32_t> out) {
  for (std::uint32_t& v : out) v = NextBelow(n);
}

std::unique_ptr<RandomSource> MakeSeededRandomSource(std::uint64_t seed) {
  return std::make_unique<MersenneRandomSource>(seed);
}

std::unique_ptr<RandomSource> MakeRandomSourceFromEnvironment() {
  std::uint64_t seed = 0;
  if (!SeedFromEnvironment(seed)) {
    std::random_device device;
    seed = (std::uint64_t{device()} << 32) ^ device();
  }
  return MakeSeededRandomSource(seed);
}

}  // namespace glintex
