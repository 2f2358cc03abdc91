/*
 * Filters rows of raw pixel bytes with the five PNG filters. It either applies one fixed filter to
 * every row, or scores all five per row under a heuristic and keeps the lowest. Each output row is
 * the filter-type byte followed by rowBytes filtered bytes. The previous input row serves as the
 * row above, and a zero row stands in before the first. The filterer keeps its scratch buffers
 * between calls: candidate rows, the entropy term table and the stamped pair table.
 */
#include "picture/PngFilter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "picture/Vectorize.h"

namespace glintex {
namespace {

using U8 = std::uint8_t;

// Strategy values below this count are used directly as the PNG filter-type byte; it also sizes
// the candidate buffer.
constexpr int kFilterCount = 5;  // None, Sub, Up, Average, Paeth

// Each filter writes n bytes of `row` predicted from the pixel to the left
// (Bpp bytes back, zero in the first pixel) and the row above.

GLINTEX_VECTORIZE void FilterNone(const U8* row, std::size_t n, U8* out) { std::memcpy(out, row, n); }

// The first Bpp bytes have nothing to their left and pass unchanged; the `i < n` test keeps a row
// shorter than one pixel in bounds.
template <int Bpp>
GLINTEX_VECTORIZE void FilterSub(const U8* row, std::size_t n, U8* out) {
  for (std::size_t i = 0; i < Bpp && i < n; ++i) out[i] = row[i];
  for (std::size_t i = Bpp; i < n; ++i) out[i] = static_cast<U8>(row[i] - row[i - Bpp]);
}

GLINTEX_VECTORIZE void FilterUp(const U8* row, const U8* above, std::size_t n, U8* out) {
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<U8>(row[i] - above[i]);
}

template <int Bpp>
GLINTEX_VECTORIZE void FilterAverage(const U8* row, const U8* above, std::size_t n, U8* out) {
  // With the left byte taken as zero, the predictor is half the byte above, e.g. above 201
  // predicts 100.
  for (std::size_t i = 0; i < Bpp && i < n; ++i) out[i] = static_cast<U8>(row[i] - (above[i] >> 1));
  for (std::size_t i = Bpp; i < n; ++i) {
    // Adding as unsigned keeps 250 + 250 = 500 from wrapping before the halving, so the predictor
    // is 250.
    out[i] = static_cast<U8>(row[i] - ((unsigned{row[i - Bpp]} + above[i]) >> 1));
  }
}

template <int Bpp>
GLINTEX_VECTORIZE void FilterPaeth(const U8* row, const U8* above, std::size_t n, U8* out) {
  // With nothing to the left the predictor is the byte above.
  for (std::size_t i = 0; i < Bpp && i < n; ++i) out[i] = static_cast<U8>(row[i] - above[i]);
  // The predictor is whichever of left a, above b and upper-left c is nearest a + b - c, with ties
  // going to a, then b. For example, a=10, b=20, c=15 gives pa=5, pb=5, pc=0, so c is chosen.
  for (std::size_t i = Bpp; i < n; ++i) {
    const int a = row[i - Bpp];
    const int b = above[i];
    const int c = above[i - Bpp];
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    const int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    out[i] = static_cast<U8>(row[i] - predicted);
  }
}

template <int Bpp>
void FilterWith(int filter, const U8* row, const U8* above, std::size_t n, U8* out) {
  switch (filter) {
    case 0: FilterNone(row, n, out); break;
    case 1: FilterSub<Bpp>(row, n, out); break;
    case 2: FilterUp(row, above, n, out); break;
    case 3: FilterAverage<Bpp>(row, above, n, out); break;
    default: FilterPaeth<Bpp>(row, above, n, out); break;
  }
}

// Any depth other than 3 or 4 bytes per pixel, including sub-byte palette rows, filters with a
// one-byte left distance.
void FilterAs(int filter, int bpp, const U8* row, const U8* above, std::size_t n, U8* out) {
  switch (bpp) {
    case 3: FilterWith<3>(filter, row, above, n, out); break;
    case 4: FilterWith<4>(filter, row, above, n, out); break;
    default: FilterWith<1>(filter, row, above, n, out); break;
  }
}

// The size of a filtered byte read as a signed value: min(v, 256 - v).
GLINTEX_VECTORIZE std::uint32_t MagnitudeSum(const U8* data, std::size_t n) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto v = data[i];
    const auto negated = static_cast<U8>(-v);
    sum += v < negated ? v : negated;
  }
  return sum;
}

}  // namespace

const char* PngFilterStrategyName(PngFilterStrategy strategy) {
  switch (strategy) {
    case PngFilterStrategy::None: return "none";
    case PngFilterStrategy::Sub: return "sub";
    case PngFilterStrategy::Up: return "up";
    case PngFilterStrategy::Average: return "average";
    case PngFilterStrategy::Paeth: return "paeth";
    case PngFilterStrategy::MinimumSum: return "minimum-sum";
    case PngFilterStrategy::Entropy: return "entropy";
    case PngFilterStrategy::Bigrams: return "bigrams";
  }
  return "?";
}

void PngRowFilterer::Filter(PngFilterStrategy strategy, const U8* rows, std::size_t rowBytes, int height,
                            int bytesPerPixel, std::vector<U8>& out) {
  const auto h = static_cast<std::size_t>(height);
  // Each row gets one extra byte for its filter type.
  out.resize((rowBytes + 1) * h);
  // This zero row is the row above for the first row.
  zeroRow_.assign(rowBytes, 0);
  const auto fixed = static_cast<int>(strategy);
  if (fixed < kFilterCount) {
    for (std::size_t y = 0; y < h; ++y) {
      const U8* row = rows + y * rowBytes;
      U8* dest = out.data() + y * (rowBytes + 1);
      dest[0] = static_cast<U8>(fixed);
      FilterAs(fixed, bytesPerPixel, row, y > 0 ? row - rowBytes : zeroRow_.data(), rowBytes, dest + 1);
    }
    return;
  }

  candidates_.resize(rowBytes * kFilterCount);
  // The c·log2 c table has one entry per possible count, 0..rowBytes, and is rebuilt only when the
  // row width changes.
  if (strategy == PngFilterStrategy::Entropy && entropyTerms_.size() != rowBytes + 1) {
    entropyTerms_.resize(rowBytes + 1);
    for (std::size_t c = 0; c <= rowBytes; ++c) {
      entropyTerms_[c] = c == 0 ? 0.0f : static_cast<float>(static_cast<double>(c) * std::log2(static_cast<double>(c)));
    }
  }
  // One stamp per ordered byte pair, indexed by first byte · 256 + second.
  if (strategy == PngFilterStrategy::Bigrams) pairSeen_.resize(65536);

  for (std::size_t y = 0; y < h; ++y) {
    const U8* row = rows + y * rowBytes;
    const U8* above = y > 0 ? row - rowBytes : zeroRow_.data();
    int best = 0;
    double bestScore = 0;
    for (int f = 0; f < kFilterCount; ++f) {
      U8* candidate = candidates_.data() + static_cast<std::size_t>(f) * rowBytes;
      FilterAs(f, bytesPerPixel, row, above, rowBytes, candidate);
      double score = 0;
      if (strategy == PngFilterStrategy::MinimumSum) {
        score = MagnitudeSum(candidate, rowBytes);
      } else if (strategy == PngFilterStrategy::Entropy) {
        // n * entropy = n log n - sum of c log c; n is the same for all five.
        std::uint32_t counts[256] = {};
        for (std::size_t i = 0; i < rowBytes; ++i) ++counts[candidate[i]];
        float sum = 0;
        for (const std::uint32_t c : counts) sum += entropyTerms_[c];
        score = -static_cast<double>(sum);
      } else {
        // A fresh stamp resets the table in constant time: a pair is new when its entry differs
        // from the current stamp. When the stamp wraps to zero, the table is cleared once so stale
        // stamps cannot match.
        if (++pairStamp_ == 0) {
          std::memset(pairSeen_.data(), 0, pairSeen_.size() * sizeof(std::uint32_t));
          pairStamp_ = 1;
        }
        std::uint32_t distinct = 0;
        for (std::size_t i = 1; i < rowBytes; ++i) {
          std::uint32_t& seen = pairSeen_[(unsigned{candidate[i - 1]} << 8) | candidate[i]];
          distinct += seen != pairStamp_;
          seen = pairStamp_;
        }
        score = distinct;
      }
      // The first filter always seeds the best, and ties keep the lower-numbered filter.
      if (f == 0 || score < bestScore) {
        best = f;
        bestScore = score;
      }
    }
    U8* dest = out.data() + y * (rowBytes + 1);
    dest[0] = static_cast<U8>(best);
    std::memcpy(dest + 1, candidates_.data() + static_cast<std::size_t>(best) * rowBytes, rowBytes);
  }
}

}  // namespace glintex
