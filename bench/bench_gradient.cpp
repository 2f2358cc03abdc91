// Cost of the gradient component's pieces: the 256-entry ramp, each style's
// pattern, and a full rebuild as the generator triggers it on a setting change.
#include <benchmark/benchmark.h>

#include <string>

#include "generator/Gradient.h"
#include "generator/GradientPattern.h"
#include "generator/GradientRamp.h"

namespace glintex {
namespace {

void BM_GradientRamp(benchmark::State& state) {
  int shift = 0;
  for (auto _ : state) {
    GradientRamp ramp(0xFFFFFF, 0xC08000, shift, false);
    benchmark::DoNotOptimize(ramp);
    shift = (shift + 1) % 61;
  }
}
BENCHMARK(BM_GradientRamp);

// Argument: position in the Style list.
void BM_GradientPattern(benchmark::State& state) {
  const GradientStyleEntry& entry = kGradientStyleList[static_cast<std::size_t>(state.range(0))];
  const GradientRamp ramp(0xFFFFFF, 0xC08000, 20, false);
  const PatternSize size = GradientPatternSize(entry.style);
  for (auto _ : state) {
    Bitmap pattern = MakeGradientPattern(ramp, entry.style);
    benchmark::DoNotOptimize(pattern.Data());
  }
  state.SetLabel(std::string(entry.text));
  state.SetItemsProcessed(state.iterations() * size.width * size.height);
}
BENCHMARK(BM_GradientPattern)->DenseRange(0, 12);

// A colour change on the generator page with the largest pattern in use.
void BM_GradientRebuildRadialRect(benchmark::State& state) {
  Gradient g;
  g.SetStyle(GradientStyle::RadialRectangle);
  Color c = 0;
  for (auto _ : state) {
    c = (c + 0x010101) & 0xFFFFFF;
    g.SetColorBegin(c);
    benchmark::DoNotOptimize(g.Pattern().Data());
  }
}
BENCHMARK(BM_GradientRebuildRadialRect);

}  // namespace
}  // namespace glintex
