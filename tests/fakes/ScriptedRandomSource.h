#pragma once
// A RandomSource that hands out a fixed sequence, for tests that need to know
// exactly what is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/RandomSource.h"

namespace glintex {

class ScriptedRandomSource : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<std::uint32_t> values) : values_(std::move(values)) {}

  std::uint32_t NextBelow(std::uint32_t n) override {
    ++calls_;
    if (next_ >= values_.size()) {
      ADD_FAILURE() << "random source drawn more often than scripted";
      return 0;
    }
    const std::uint32_t v = values_[next_++];
    EXPECT_LT(v, n) << "scripted value out of the requested range";
    lastBound_ = n;
    return v;
  }

  std::size_t calls() const { return calls_; }
  std::uint32_t lastBound() const { return lastBound_; }
  bool exhausted() const { return next_ == values_.size(); }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t next_ = 0;
  std::size_t calls_ = 0;
  std::uint32_t lastBound_ = 0;
};

// The draws that make MakeRandomName produce `name` directly: each character
// is its code minus 47; the underscore takes any draw (0 here).
inline std::vector<std::uint32_t> DrawsFor(const std::string& name) {
  std::vector<std::uint32_t> draws;
  for (const char c : name) draws.push_back(c == '_' ? 0u : static_cast<std::uint32_t>(c - 47));
  return draws;
}

}  // namespace glintex
