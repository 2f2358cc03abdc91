/*
 * Computes how much of each pixel a rounded rectangle covers, by sampling each corner row at
 * sixteen heights and measuring the exact horizontal overlap. It also spreads the colours of
 * inside pixels outward over the rest of a picture, one ring at a time.
 */
#include "generator/RoundedCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace glintex {
namespace {

constexpr int kSubRows = 16;

// The part of [x, x + 1] that lies in [left, right].
double Overlap(int x, double left, double right) {
  return std::max(0.0, std::min(right, x + 1.0) - std::max(left, static_cast<double>(x)));
}

}  // namespace

std::vector<std::uint8_t> RoundedRectCoverage(int width, int height, int cornerWidth,
                                              int cornerHeight) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  const std::size_t h = static_cast<std::size_t>(std::max(height, 0));
  std::vector<std::uint8_t> coverage(w * h, 255);
  // The corner sizes are full ellipse widths and heights, capped to the picture; halving them
  // gives the half axes a and b.
  const double a = std::min(cornerWidth, width) / 2.0;   // corner ellipse's half axes
  const double b = std::min(cornerHeight, height) / 2.0;
  // A zero corner size means square corners, so every pixel stays at 255.
  if (a <= 0 || b <= 0) return coverage;

  // Only the columns within a corner's width are partly covered.
  const int cornerColumns = static_cast<int>(std::ceil(a)) + 1;
  std::vector<double> sum(w);
  for (int y = 0; y < height; ++y) {
    // Only rows that reach into a corner differ from full coverage.
    if (y + 1 <= b || y >= height - b) {
      std::fill(sum.begin(), sum.end(), 0.0);
      for (int k = 0; k < kSubRows; ++k) {
        const double at = y + (k + 0.5) / kSubRows;
        const double fromEdge = std::min(at, height - at);  // distance to the top or bottom
        double inset = 0;
        if (fromEdge < b) {
          const double t = (b - fromEdge) / b;
          // This is the ellipse's horizontal inset at that height: at the edge t is 1 and the
          // inset is a; at distance b from the edge t is 0 and the inset is 0.
          inset = a - a * std::sqrt(std::max(0.0, 1.0 - t * t));
        }
        const double left = inset;
        const double right = width - inset;
        for (int x = 0; x < width; ++x) {
          if (x >= cornerColumns && x < width - cornerColumns) {
            sum[static_cast<std::size_t>(x)] += 1.0;
          } else {
            sum[static_cast<std::size_t>(x)] += Overlap(x, left, right);
          }
        }
      }
      std::uint8_t* row = coverage.data() + static_cast<std::size_t>(y) * w;
      for (std::size_t x = 0; x < w; ++x) {
        // Example: 8 of 16 sample rows fully inside give 0.5 × 255 = 127.5, which rounds to 128.
        row[x] = static_cast<std::uint8_t>(std::lround(sum[x] / kSubRows * 255.0));
      }
    }
  }
  return coverage;
}

void ExtendInsideColors(Bitmap& picture, const std::vector<std::uint8_t>& inside) {
  const int w = picture.Width();
  const int h = picture.Height();
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // A list of the wrong size leaves the picture as it is.
  if (inside.size() != count) return;
  std::vector<std::uint8_t> done(inside.begin(), inside.end());
  std::vector<std::size_t> frontier;
  for (std::size_t i = 0; i < count; ++i) {
    if (done[i]) frontier.push_back(i);
  }
  if (frontier.empty()) return;
  std::vector<std::size_t> next;
  std::uint8_t* pixels = picture.Data();
  // Breadth first, one ring of pixels per round: each pixel reached copies
  // the colour of the pixel it was reached from.
  while (!frontier.empty()) {
    next.clear();
    for (const std::size_t i : frontier) {
      const int x = static_cast<int>(i % static_cast<std::size_t>(w));
      const int y = static_cast<int>(i / static_cast<std::size_t>(w));
      const auto reach = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        const std::size_t n = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(nx);
        if (done[n]) return;
        done[n] = 1;
        // A pixel reachable from two frontier pixels in one round takes the colour of whichever
        // comes first in frontier order, with neighbours tried left, right, up, down.
        std::memcpy(pixels + n * 3, pixels + i * 3, 3);
        next.push_back(n);
      };
      reach(x - 1, y);
      reach(x + 1, y);
      reach(x, y - 1);
      reach(x, y + 1);
    }
    frontier.swap(next);
  }
}

}  // namespace glintex
