#pragma once
// A RandomSource that hands out a scripted sequence and records the bound of
// every draw, for tests that check what an effect draws and in which order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/RandomSource.h"

namespace glintex::effects {

class ScriptedDraws : public RandomSource {
 public:
  explicit ScriptedDraws(std::vector<std::uint32_t> values) : values_(std::move(values)) {}

  std::uint32_t NextBelow(std::uint32_t n) override {
    bounds_.push_back(n);
    if (next_ >= values_.size()) {
      ADD_FAILURE() << "drawn more often than scripted";
      return 0;
    }
    const std::uint32_t v = values_[next_++];
    if (n == 0) {
      EXPECT_EQ(v, 0u) << "a draw below 0 gives 0";
    } else {
      EXPECT_LT(v, n) << "scripted value out of the requested range";
    }
    return v;
  }

  const std::vector<std::uint32_t>& bounds() const { return bounds_; }
  bool exhausted() const { return next_ == values_.size(); }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t next_ = 0;
  std::vector<std::uint32_t> bounds_;
};

}  // namespace glintex::effects
