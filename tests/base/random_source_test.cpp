/*
 * Checks the seeded source's NextBelow: each draw stays below its bound, every value under the
 * bound shows up, a bound of 0 gives 0, and one seed always gives one sequence. It also checks
 * that a numeric GLINTEX_SEED read by MakeRandomSourceFromEnvironment works exactly as that seed,
 * while text that is not a number leaves the seed to the system.
 */
#include "base/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace glintex {
namespace {

// Calls NextBelow count times in order, so two results compare equal only when the sources agree
// draw by draw.
std::vector<std::uint32_t> Draw(RandomSource& source, std::uint32_t bound, int count) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(source.NextBelow(bound));
  return out;
}

TEST(RandomSourceTest, DrawsStayBelowTheBoundAndCoverIt) {
  auto source = MakeSeededRandomSource(7);
  for (const std::uint32_t bound : {1u, 2u, 43u, 1000u}) {
    std::set<std::uint32_t> seen;
    for (const std::uint32_t v : Draw(*source, bound, 20000)) {
      ASSERT_LT(v, bound);
      seen.insert(v);
    }
    // Twenty thousand draws give each of the 1000 values about 20 chances, so a missing value
    // points to a skewed draw, not bad luck.
    EXPECT_EQ(seen.size(), bound) << "bound " << bound;
  }
  // "a random number below 0" is 0 by the effects' definition.
  EXPECT_EQ(source->NextBelow(0), 0u);
  // The draw must stay strictly below the largest bound.
  EXPECT_LT(source->NextBelow(UINT32_MAX), UINT32_MAX);
}

TEST(RandomSourceTest, SameSeedSameSequenceOtherSeedOtherSequence) {
  auto a = MakeSeededRandomSource(12345);
  auto b = MakeSeededRandomSource(12345);
  auto c = MakeSeededRandomSource(12346);
  const auto first = Draw(*a, 43, 64);
  EXPECT_EQ(first, Draw(*b, 43, 64));
  EXPECT_NE(first, Draw(*c, 43, 64));
}

TEST(RandomSourceTest, GlintexSeedMakesARunRepeatable) {
  ::setenv("GLINTEX_SEED", "987654321", 1);
  auto fromEnv1 = MakeRandomSourceFromEnvironment();
  auto fromEnv2 = MakeRandomSourceFromEnvironment();
  auto seeded = MakeSeededRandomSource(987654321);
  const auto expected = Draw(*seeded, 1000, 32);
  EXPECT_EQ(Draw(*fromEnv1, 1000, 32), expected);
  EXPECT_EQ(Draw(*fromEnv2, 1000, 32), expected);

  // Not a number: the seed comes from the system, so two sources differ.
  ::setenv("GLINTEX_SEED", "12abc", 1);
  auto x = MakeRandomSourceFromEnvironment();
  auto y = MakeRandomSourceFromEnvironment();
  // Eight draws below a million make a chance match of two system-seeded sequences vanishingly
  // unlikely.
  EXPECT_NE(Draw(*x, 1000000, 8), Draw(*y, 1000000, 8));
  ::unsetenv("GLINTEX_SEED");
}

}  // namespace
}  // namespace glintex
