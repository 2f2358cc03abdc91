// Cost of repainting the palette's 133-pixel colour wheel. The wheel is
// repainted on every move of the brightness bar, so a repaint must stay far
// below a frame; the geometry (hue and saturation of each pixel) is built
// once per size and reused.
#include <benchmark/benchmark.h>

#include "editor/ColorWheel.h"
#include "picture/Color.h"

namespace glintex {
namespace {

constexpr int kWheelSize = 133;

// The brightness bar moves: one table walk per repaint.
void BM_ColorWheelRepaint(benchmark::State& state) {
  const ColorWheelGeometry geometry(kWheelSize);
  int value = 0;
  for (auto _ : state) {
    Bitmap wheel = MakeColorWheel(geometry, kColorButtonFace, value);
    benchmark::DoNotOptimize(wheel.Data());
    value = (value + 1) & 0xFF;
  }
}
BENCHMARK(BM_ColorWheelRepaint)->Unit(benchmark::kMicrosecond);

// A wheel from nothing: the geometry's atan2 and sqrt for every pixel too.
void BM_ColorWheelFromScratch(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) {
    Bitmap wheel = MakeColorWheel(kWheelSize, kColorButtonFace, value);
    benchmark::DoNotOptimize(wheel.Data());
    value = (value + 1) & 0xFF;
  }
}
BENCHMARK(BM_ColorWheelFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
