// Cost of one repaint of the new-button page at the largest size, 200 x 150,
// with a border, rounded corners and the anti-alias pass. The page repaints
// on every slider move, so this has to stay far below a 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "generator/PaintButton.h"

namespace glintex {
namespace {

PaintButtonSettings Largest(int styleIndex) {
  PaintButtonSettings s;
  s.width = PaintButtonSettings::kMaxWidth;
  s.height = PaintButtonSettings::kMaxHeight;
  s.styleIndex = styleIndex;
  s.borderWidth = 1;
  s.cornerX = 6;
  s.cornerY = 2;
  s.antialias = true;
  return s;
}

// A corner slider moves: the gradient's values stay, so its pattern is reused.
// Argument: position in the Style list.
void BM_PaintButtonCornerMove(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  PaintButtonSettings s = Largest(index);
  Gradient gradient;
  PaintButtonScratch scratch;  // kept by the page between repaints
  int corner = 0;
  for (auto _ : state) {
    s.cornerX = corner;
    corner = (corner + 1) % (PaintButtonSettings::kMaxCorner + 1);
    Bitmap p = PaintButton(s, gradient, scratch);
    benchmark::DoNotOptimize(p.Data());
  }
  state.SetLabel(std::string(kGradientStyleList[static_cast<std::size_t>(index)].text));
}
BENCHMARK(BM_PaintButtonCornerMove)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// The Shift slider moves: every repaint also rebuilds the ramp and pattern.
void BM_PaintButtonShiftMove(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  PaintButtonSettings s = Largest(index);
  Gradient gradient;
  PaintButtonScratch scratch;
  int shift = 0;
  for (auto _ : state) {
    s.shift = shift;
    shift = (shift + 1) % (PaintButtonSettings::kMaxShift + 1);
    Bitmap p = PaintButton(s, gradient, scratch);
    benchmark::DoNotOptimize(p.Data());
  }
  state.SetLabel(std::string(kGradientStyleList[static_cast<std::size_t>(index)].text));
}
BENCHMARK(BM_PaintButtonShiftMove)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
