#pragma once
// The PNG row filters and the ways of choosing them for a whole picture.
// A filtered picture is what deflate compresses: per row one filter byte,
// then the row's bytes predicted from their left and upper neighbours.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glintex {

// How the rows of a picture get their filters: one filter for every row, or
// a choice per row by a cheap estimate of how well the row will compress.
enum class PngFilterStrategy : std::uint8_t {
  None,
  Sub,
  Up,
  Average,
  Paeth,
  MinimumSum,   // per row the filter whose bytes, read as signed, sum smallest
  Entropy,      // per row the filter whose bytes have the smallest entropy
  Bigrams,      // per row the filter with the fewest distinct byte pairs
};

inline constexpr PngFilterStrategy kAllPngFilterStrategies[] = {
    PngFilterStrategy::None,    PngFilterStrategy::Sub,        PngFilterStrategy::Up,
    PngFilterStrategy::Average, PngFilterStrategy::Paeth,      PngFilterStrategy::MinimumSum,
    PngFilterStrategy::Entropy, PngFilterStrategy::Bigrams};

const char* PngFilterStrategyName(PngFilterStrategy strategy);

// Filters pictures of one layout again and again; holds the scratch rows the
// per-row choices need, so filtering allocates nothing after the first use.
class PngRowFilterer {
 public:
  // `rows`: `height` rows of `rowBytes` bytes each, no padding.
  // `bytesPerPixel`: 1 (palette indices, packed or not), 3 (RGB) or 4 (RGBA).
  // Writes height * (rowBytes + 1) bytes to `out`.
  void Filter(PngFilterStrategy strategy, const std::uint8_t* rows, std::size_t rowBytes, int height,
              int bytesPerPixel, std::vector<std::uint8_t>& out);

 private:
  std::vector<std::uint8_t> zeroRow_;     // the row above the first
  std::vector<std::uint8_t> candidates_;  // the five filtered forms of one row
  std::vector<float> entropyTerms_;       // c * log2(c) for each count c
  std::vector<std::uint32_t> pairSeen_;   // per byte pair: the last row that had it
  std::uint32_t pairStamp_ = 0;
};

}  // namespace glintex
