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

TEST(RandomFillTest, SeededGroupsMatchOneNextBelowPerDraw) {
  struct Case {
    std::uint32_t n, followers, factor;
  };
  // Spray's groups for radii 1, 2 and 10, and groups whose bounds pass the
  // seeded source's table of small reciprocals.
  for (const Case c : {Case{1, 2, 2}, Case{2, 2, 2}, Case{10, 2, 2}, Case{40, 2, 2},
                       Case{1000, 1, 3}, Case{0, 2, 2}, Case{7, 0, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.n << " " << c.followers << " " << c.factor);
    auto grouped = MakeSeededRandomSource(77);
    auto single = MakeSeededRandomSource(77);
    std::vector<std::uint32_t> draws(std::size_t{c.followers + 1} * 500);
    grouped->FillBelowGroups(c.n, c.followers, c.factor, draws);
    for (std::size_t i = 0; i < draws.size(); i += c.followers + 1) {
      const std::uint32_t lead = single->NextBelow(c.n);
      ASSERT_EQ(draws[i], lead) << "group " << i;
      for (std::uint32_t k = 1; k <= c.followers; ++k) {
        ASSERT_EQ(draws[i + k], single->NextBelow(c.factor * lead)) << "group " << i;
      }
    }
    ASSERT_EQ(grouped->NextBelow(1u << 20), single->NextBelow(1u << 20));
  }
}

TEST(RandomFillTest, DefaultFillCallsNextBelowInOrder) {
  CountingSource source;
  std::vector<std::uint32_t> draws(5);
  source.FillBelow(3, draws);
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 1, 2, 0, 1}));
  EXPECT_EQ(source.NextBelow(100), 5u);

  // Groups: lead 6 % 4 = 2, then 7 % 6 = 1 and 8 % 6 = 2; lead 9 % 4 = 1, ...
  draws.assign(6, 99);
  source.FillBelowGroups(4, 2, 3, draws);
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{2, 1, 2, 1, 1, 2}));
}

}  // namespace
}  // namespace glintex
