#include "base/RandomSource.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <random>

namespace glintex {
namespace {

class MersenneRandomSource final : public RandomSource {
 public:
  explicit MersenneRandomSource(std::uint64_t seed) : engine_(seed) {}

  // Rejection sampling on the raw engine output rather than
  // std::uniform_int_distribution, whose results differ between standard
  // libraries; a seed must give the same names everywhere.
  std::uint32_t NextBelow(std::uint32_t n) override {
    if (n == 0) return 0;
    const std::uint64_t range = std::uint64_t{n};
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t x = engine_();
    while (x >= limit) x = engine_();
    return static_cast<std::uint32_t>(x % range);
  }

 private:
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
