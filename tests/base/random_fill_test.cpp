// FillBelow must hand out exactly what one NextBelow per element would, so
// that an effect drawing a row at once repeats a seeded run draw for draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/RandomSource.h"

namespace glintex {
namespace {

// Counts up from 0; it overrides only NextBelow, so FillBelow is the default.
class CountingSource : public RandomSource {
 public:
  std::uint32_t NextBelow(std::uint32_t n) override { return n == 0 ? 0 : next_++ % n; }

 private:
  std::uint32_t next_ = 0;
};

TEST(RandomFillTest, SeededFillMatchesOneNextBelowPerDraw) {
  for (const std::uint32_t bound : {0u, 1u, 2u, 3u, 10u, 100u, 255u, 1000003u, 0x80000001u,
                                    UINT32_MAX}) {
    SCOPED_TRACE(bound);
    auto filled = MakeSeededRandomSource(2024);
    auto single = MakeSeededRandomSource(2024);
    // Fills of several lengths, interleaved with single draws of other bounds.
    for (const std::size_t length : {1u, 7u, 1350u, 0u, 64u}) {
      std::vector<std::uint32_t> draws(length);
      filled->FillBelow(bound, draws);
      for (std::size_t i = 0; i < length; ++i) {
        ASSERT_EQ(draws[i], single->NextBelow(bound)) << "draw " << i << " of " << length;
      }
      ASSERT_EQ(filled->NextBelow(37), single->NextBelow(37));
    }
  }
}

TEST(RandomFillTest, DefaultFillCallsNextBelowInOrder) {
  CountingSource source;
  std::vector<std::uint32_t> draws(5);
  source.FillBelow(3, draws);
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 1, 2, 0, 1}));
  EXPECT_EQ(source.NextBelow(100), 5u);
}

}  // namespace
}  // namespace glintex
