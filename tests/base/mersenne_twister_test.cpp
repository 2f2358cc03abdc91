// Glintex's MT19937-64 must give the standard engine's sequence, so that a
// GLINTEX_SEED gives the same names and noise as before and everywhere.
#include "base/MersenneTwister64.h"

#include <gtest/gtest.h>

#include <random>

namespace glintex {
namespace {

TEST(MersenneTwister64Test, SameSequenceAsTheStandardEngine) {
  for (const std::uint64_t seed : {0ull, 1ull, 5489ull, 987654321ull, ~0ull}) {
    MersenneTwister64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    }
  }
}

TEST(MersenneTwister64Test, TenThousandthDrawOfTheDefaultSeed) {
  // The value the C++ standard gives for std::mt19937_64 with seed 5489.
  MersenneTwister64 engine(5489);
  for (int i = 1; i < 10000; ++i) engine();
  EXPECT_EQ(engine(), 9981545732273789042ull);
}

}  // namespace
}  // namespace glintex
