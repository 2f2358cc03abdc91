#include "effects/Blurs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace glintex::effects {
namespace {

constexpr int kGaussianDistance = 3;

// Split Blur's neighbour index on one axis: i − v, or i itself past the
// start; i + v, or n − i past the end (limited to n − 1).
int Before(int i, int v) { return i - v < 0 ? i : i - v; }
int After(int i, int v, int n) { return std::min(i + v >= n ? n - i : i + v, n - 1); }

// One channel from the four samples at byte offsets `left` and `right`.
inline std::uint8_t Average4(const std::uint8_t* up, const std::uint8_t* down, std::size_t left,
                             std::size_t right) {
  return static_cast<std::uint8_t>((up[left] + down[left] + up[right] + down[right]) >> 2);
}

// Bytes begin..end of a row whose two source rows are other rows: no byte
// read here is written here, so the loop may run in any order.
void BlurDistinctRows(std::uint8_t* __restrict out, const std::uint8_t* __restrict up,
                      const std::uint8_t* __restrict down, std::size_t begin, std::size_t end,
                      std::size_t offset) {
  for (std::size_t i = begin; i < end; ++i) {
    out[i] = static_cast<std::uint8_t>(
        (up[i - offset] + down[i - offset] + up[i + offset] + down[i + offset]) >> 2);
  }
}

void BlurPixel(std::uint8_t* row, const std::uint8_t* up, const std::uint8_t* down, int x, int v,
               int w) {
  const auto left = 3 * static_cast<std::size_t>(Before(x, v));
  const auto right = 3 * static_cast<std::size_t>(After(x, v, w));
  const auto at = 3 * static_cast<std::size_t>(x);
  for (std::size_t c = 0; c < 3; ++c) row[at + c] = Average4(up, down, left + c, right + c);
}

}  // namespace

void AntiAlias(Bitmap& picture) {
  const int w = picture.Width();
  const int h = picture.Height();
  if (w < 3 || h < 3) return;
  for (int y = 1; y < h - 1; ++y) {
    const std::uint8_t* up = picture.Row(y - 1);
    const std::uint8_t* down = picture.Row(y + 1);
    std::uint8_t* row = picture.Row(y);
    // The left neighbour is the pixel just written; keep it in registers.
    int left[3] = {row[0], row[1], row[2]};
    for (int x = 1; x < w - 1; ++x) {
      const auto i = 3 * static_cast<std::size_t>(x);
      for (std::size_t c = 0; c < 3; ++c) {
        left[c] = (up[i + c] + down[i + c] + left[c] + row[i + 3 + c]) >> 2;
        row[i + c] = static_cast<std::uint8_t>(left[c]);
      }
    }
  }
}

void SplitBlur(Bitmap& picture, int v) {
  if (v <= 0 || picture.Empty()) return;
  const int w = picture.Width();
  const int h = picture.Height();
  for (int y = 0; y < h; ++y) {
    const int yu = Before(y, v);
    const int yd = After(y, v, h);
    std::uint8_t* row = picture.Row(y);
    const std::uint8_t* up = picture.Row(yu);
    const std::uint8_t* down = picture.Row(yd);
    if (yu == y || yd == y) {
      // A source row is this row: read each pixel as the row stands then.
      for (int x = 0; x < w; ++x) BlurPixel(row, up, down, x, v, w);
      continue;
    }
    const int middleBegin = std::min(v, w);
    const int middleEnd = std::max(middleBegin, w - v);  // x + v < W below this
    for (int x = 0; x < middleBegin; ++x) BlurPixel(row, up, down, x, v, w);
    BlurDistinctRows(row, up, down, 3 * static_cast<std::size_t>(middleBegin),
                     3 * static_cast<std::size_t>(middleEnd), 3 * static_cast<std::size_t>(v));
    for (int x = middleEnd; x < w; ++x) BlurPixel(row, up, down, x, v, w);
  }
}

void GaussianBlur(Bitmap& picture, int v) {
  for (int pass = 0; pass <= std::max(v, 0); ++pass) SplitBlur(picture, kGaussianDistance);
}

}  // namespace glintex::effects
