// Surface flood fill: a scanline fill with an explicit stack of seeds, one
// seed per run of surface pixels found above or below a filled span, so it
// needs no recursion and touches each pixel a small, fixed number of times.
#include <cstdint>
#include <vector>

#include "picture/Canvas.h"

namespace glintex {
namespace {

struct Seed {
  int x;
  int y;
};

class SurfaceMatcher {
 public:
  explicit SurfaceMatcher(Color c)
      : r_(static_cast<std::uint8_t>(RedOf(c))),
        g_(static_cast<std::uint8_t>(GreenOf(c))),
        b_(static_cast<std::uint8_t>(BlueOf(c))) {}
  bool operator()(const std::uint8_t* p) const { return p[0] == r_ && p[1] == g_ && p[2] == b_; }

 private:
  std::uint8_t r_, g_, b_;
};

}  // namespace

void Canvas::FloodFill(int x, int y, Color surface) {
  Bitmap& b = *target_;
  const Color fill = brush.color & 0xFFFFFF;
  // No real pixel matches a value above 24 bits; filling with the surface
  // colour itself would change nothing.
  if (!b.Contains(x, y) || surface > 0xFFFFFF || fill == surface || b.Pixel(x, y) != surface) {
    return;
  }
  const SurfaceMatcher isSurface(surface);
  const auto fr = static_cast<std::uint8_t>(RedOf(fill));
  const auto fg = static_cast<std::uint8_t>(GreenOf(fill));
  const auto fb = static_cast<std::uint8_t>(BlueOf(fill));
  const int width = b.Width();
  const int height = b.Height();

  std::vector<Seed> stack;
  stack.push_back({x, y});
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    std::uint8_t* row = b.Row(s.y);
    if (!isSurface(row + s.x * 3)) continue;  // filled since it was pushed
    int left = s.x;
    while (left > 0 && isSurface(row + (left - 1) * 3)) --left;
    int right = s.x + 1;
    while (right < width && isSurface(row + right * 3)) ++right;
    for (std::uint8_t* p = row + left * 3; p != row + right * 3; p += 3) {
      p[0] = fr;
      p[1] = fg;
      p[2] = fb;
    }
    // One seed for every run of surface pixels touching the span from above or below.
    for (const int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= height) continue;
      const std::uint8_t* next = b.Row(ny);
      bool inRun = false;
      for (int nx = left; nx < right; ++nx) {
        const bool match = isSurface(next + nx * 3);
        if (match && !inRun) stack.push_back({nx, ny});
        inRun = match;
      }
    }
  }
}

}  // namespace glintex
