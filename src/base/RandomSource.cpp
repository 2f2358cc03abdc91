#include "base/RandomSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <random>

#include "base/MersenneTwister64.h"

namespace glintex {
namespace {

// Every raw draw below this is accepted whatever the bound (n < 2^32): the
// rejection limit UINT64_MAX - (UINT64_MAX % n) never lies lower.
constexpr std::uint64_t kAlwaysAccepted = UINT64_MAX - 0xFFFFFFFFull;

__extension__ using Uint128 = unsigned __int128;

// x % n for one fixed n by a multiplication instead of a division
// (Granlund and Montgomery, "Division by invariant integers using
// multiplication", 1994, figure 4.1: exact for every 64-bit x).
class FixedRemainder {
 public:
  FixedRemainder() = default;
  explicit FixedRemainder(std::uint32_t n) : n_(n) {
    while ((std::uint64_t{1} << log_) < n) ++log_;  // log_ = ceil(log2 n)
    const Uint128 excess = Uint128{(std::uint64_t{1} << log_) - n} << 64;
    multiplier_ = static_cast<std::uint64_t>(excess / n) + 1;
  }

  std::uint32_t Of(std::uint64_t x) const {
    if (log_ == 0) return 0;  // n = 1
    const auto high = static_cast<std::uint64_t>((Uint128{multiplier_} * x) >> 64);
    const std::uint64_t quotient = (high + ((x - high) >> 1)) >> (log_ - 1);
    return static_cast<std::uint32_t>(x - quotient * n_);
  }

 private:
  std::uint64_t n_ = 1;
  int log_ = 0;
  std::uint64_t multiplier_ = 0;
};

class MersenneRandomSource final : public RandomSource {
 public:
  explicit MersenneRandomSource(std::uint64_t seed) : engine_(seed) {}

  // Rejection sampling on the raw engine output rather than
  // std::uniform_int_distribution, whose results differ between standard
  // libraries; a seed must give the same names everywhere.
  std::uint32_t NextBelow(std::uint32_t n) override {
    if (n == 0) return 0;
    const std::uint64_t x = Accepted(n);
    // Spray draws below small bounds that change from draw to draw: their
    // reciprocals are kept rather than a division made each time.
    if (n < kSmallBounds) return SmallRemainders()[n].Of(x);
    return static_cast<std::uint32_t>(x % n);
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

  void FillBelowGroups(std::uint32_t n, std::uint32_t followers, std::uint32_t factor,
                       std::span<std::uint32_t> out) override {
    const std::size_t group = std::size_t{followers} + 1;
    if (n == 0 || n >= kSmallBounds || std::uint64_t{factor} * (n - 1) >= kSmallBounds) {
      RandomSource::FillBelowGroups(n, followers, factor, out);
      return;
    }
    // Every bound lies below kSmallBounds: all remainders come from the table.
    const auto& remainders = SmallRemainders();
    for (std::size_t i = 0; i + group <= out.size(); i += group) {
      const std::uint32_t lead = remainders[n].Of(Accepted(n));
      out[i] = lead;
      const std::uint32_t bound = factor * lead;
      for (std::size_t k = 1; k < group; ++k) {
        out[i + k] = bound == 0 ? 0 : remainders[bound].Of(Accepted(bound));
      }
    }
  }

 private:
  static constexpr std::uint32_t kSmallBounds = 64;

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

  static const std::array<FixedRemainder, kSmallBounds>& SmallRemainders() {
    static const std::array<FixedRemainder, kSmallBounds> remainders = [] {
      std::array<FixedRemainder, kSmallBounds> r{};
      for (std::uint32_t n = 1; n < kSmallBounds; ++n) r[n] = FixedRemainder(n);
      return r;
    }();
    return remainders;
  }

  MersenneTwister64 engine_;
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

void RandomSource::FillBelowGroups(std::uint32_t n, std::uint32_t followers, std::uint32_t factor,
                                   std::span<std::uint32_t> out) {
  const std::size_t group = std::size_t{followers} + 1;
  for (std::size_t i = 0; i + group <= out.size(); i += group) {
    const std::uint32_t lead = NextBelow(n);
    out[i] = lead;
    for (std::size_t k = 1; k < group; ++k) out[i + k] = NextBelow(factor * lead);
  }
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
