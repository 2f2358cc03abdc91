#include "effects/Trace.h"

#include <algorithm>
#include <cstddef>

namespace glintex::effects {
namespace {

// Runs the tests of one pass; I is read through `index`, black is painted
// on `picture`.
class TraceTester {
 public:
  TraceTester(Bitmap& picture, TraceState& state)
      : picture_(picture), state_(state), width_(static_cast<std::size_t>(state.width)) {}

  void Forward() {
    for (int y = 0; y + 1 < state_.height; ++y) {
      for (int x = 0; x + 2 < state_.width; ++x) {
        Test(x, y, x + 1, y);
        Test(x, y, x, y + 1);
      }
    }
  }

  void Backward() {
    for (int y = state_.height - 1; y >= 1; --y) {
      for (int x = state_.width - 1; x >= 2; --x) {
        Test(x, y, x - 1, y);
        Test(x, y, x, y - 1);
      }
    }
  }

 private:
  std::uint8_t I(int x, int y) const {
    return state_.index[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  }

  void PaintBlack(int x, int y) {
    std::uint8_t* p = picture_.Row(y) + 3 * static_cast<std::size_t>(x);
    p[0] = p[1] = p[2] = 0;
  }

  // Example: while seen is false, I(P) = 5 and I(N) = 9 set F = 9 and paint P. A later pair with
  // I(P) = 9 and I(N) = 5 paints N, because P's index equals F.
  void Test(int x, int y, int nx, int ny) {
    const std::uint8_t here = I(x, y);
    const std::uint8_t there = I(nx, ny);
    if (here == there) return;
    if (!state_.seen) {
      state_.f = there;
      state_.seen = true;
      PaintBlack(x, y);
    } else if (here == state_.f) {
      PaintBlack(nx, ny);
    } else {
      PaintBlack(x, y);
    }
  }

  Bitmap& picture_;
  TraceState& state_;
  std::size_t width_;
};

}  // namespace

TraceState StartTrace(const Bitmap& picture) {
  TraceState state;
  state.width = picture.Width();
  state.height = picture.Height();
  state.index.resize(static_cast<std::size_t>(state.width) *
                     static_cast<std::size_t>(state.height));
  std::uint8_t* out = state.index.data();
  for (int y = 0; y < state.height; ++y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < state.width; ++x, p += 3) *out++ = TracePaletteIndex(p[0], p[1], p[2]);
  }
  return state;
}

void TracePass(Bitmap& picture, TraceState& state, int pass) {
  TraceTester tester(picture, state);
  tester.Forward();
  if (pass >= 2) tester.Backward();
}

void Trace(Bitmap& picture, int v) {
  const int passes = 5 * v;
  if (passes <= 0) return;
  TraceState state = StartTrace(picture);
  // Only passes 1 and 2 run; for v = 3 the 15 passes would give the same picture as these two.
  for (int pass = 1; pass <= std::min(passes, 2); ++pass) TracePass(picture, state, pass);
}

}  // namespace glintex::effects
