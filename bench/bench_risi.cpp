// Cost of one repaint of the new-button page at the largest size, 200 x 150,
// with a border, rounded corners and the anti-alias pass. The page repaints
// on every slider move, so this has to stay far below a 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "generator/Risi.h"

namespace glintex {
namespace {

RisiSettings Largest(int styleIndex) {
  RisiSettings s;
  s.width = RisiSettings::kMaxWidth;
  s.height = RisiSettings::kMaxHeight;
  s.styleIndex = styleIndex;
  s.borderWidth = 1;
  s.cornerX = 6;
  s.cornerY = 2;
  s.antialias = true;
  return s;
}

// A corner slider moves: the gradient's values stay, so its pattern is reused.
// Argument: position in the Style list.
void BM_RisiCornerMove(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  RisiSettings s = Largest(index);
  TGradient rx3;
  RisiScratch scratch;  // kept by the page between repaints
  int corner = 0;
  for (auto _ : state) {
    s.cornerX = corner;
    corner = (corner + 1) % (RisiSettings::kMaxCorner + 1);
    Bitmap p = Risi(s, rx3, scratch);
    benchmark::DoNotOptimize(p.Data());
  }
  state.SetLabel(std::string(kGradientStyleList[static_cast<std::size_t>(index)].text));
}
BENCHMARK(BM_RisiCornerMove)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// The Shift slider moves: every repaint also rebuilds the ramp and pattern.
void BM_RisiShiftMove(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  RisiSettings s = Largest(index);
  TGradient rx3;
  RisiScratch scratch;
  int shift = 0;
  for (auto _ : state) {
    s.shift = shift;
    shift = (shift + 1) % (RisiSettings::kMaxShift + 1);
    Bitmap p = Risi(s, rx3, scratch);
    benchmark::DoNotOptimize(p.Data());
  }
  state.SetLabel(std::string(kGradientStyleList[static_cast<std::size_t>(index)].text));
}
BENCHMARK(BM_RisiShiftMove)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
