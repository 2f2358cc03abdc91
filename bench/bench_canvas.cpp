// Canvas costs at the sizes the program uses: the editor's 450-pixel canvas,
// its commit step (450 x 112 reduced to 100 x 25) and the button generator's
// corner mask at the largest button size (200 x 150).
#include <benchmark/benchmark.h>

#include "picture/Canvas.h"

namespace glintex {
namespace {

// Fill the whole 450 x 450 canvas, alternating colours so every run fills.
void BM_FloodFillWhole450(benchmark::State& state) {
  Bitmap b(450, 450, 0xFFFFFF);
  Canvas c(b);
  Color surface = 0xFFFFFF;
  for (auto _ : state) {
    c.brush.color = surface == 0xFFFFFF ? 0x0000FF : 0xFFFFFF;
    c.FloodFill(225, 225, surface);
    surface = c.brush.color;
    benchmark::DoNotOptimize(b.Data());
  }
  state.SetItemsProcessed(state.iterations() * 450 * 450);
}
BENCHMARK(BM_FloodFillWhole450);

// A serpentine: walls every other column, open alternately at the top and
// the bottom, so the fill turns 225 times.
void BM_FloodFillSerpentine450(benchmark::State& state) {
  Bitmap b(450, 450, 0xFFFFFF);
  Canvas c(b);
  c.pen.color = 0x000000;
  for (int x = 1; x < 450; x += 2) {
    const bool openTop = (x / 2) % 2 == 0;
    c.MoveTo(x, openTop ? 1 : 0);
    c.LineTo(x, openTop ? 450 : 449);
  }
  Color surface = 0xFFFFFF;
  for (auto _ : state) {
    c.brush.color = surface == 0xFFFFFF ? 0x0000FF : 0xFFFFFF;
    c.FloodFill(0, 0, surface);
    surface = c.brush.color;
    benchmark::DoNotOptimize(b.Data());
  }
}
BENCHMARK(BM_FloodFillSerpentine450);

void BM_StretchToSize450x112To100x25(benchmark::State& state) {
  Bitmap source(450, 112, 0x808080);
  for (int y = 0; y < 112; ++y) {
    for (int x = 0; x < 450; ++x) source.SetPixel(x, y, MakeColor(x, y, x ^ y));
  }
  Bitmap out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StretchToSize(source, 100, 25, out));
  }
}
BENCHMARK(BM_StretchToSize450x112To100x25);

// The generator's corner mask: white picture, rounded outline in the marker
// colour, fill from the centre.
void BM_RoundRectMask200x150(benchmark::State& state) {
  constexpr Color kMarker = 0xAD3FC5;
  Bitmap mask(200, 150);
  Canvas c(mask);
  c.pen.color = kMarker;
  for (auto _ : state) {
    mask.Fill(0xFFFFFF);
    c.brush = {kMarker, BrushStyle::Clear};
    c.RoundRect(0, 0, 200, 150, 200 / 6, 150 / 2);
    c.brush.style = BrushStyle::Solid;
    c.FloodFill(100, 75, 0xFFFFFF);
    benchmark::DoNotOptimize(mask.Data());
  }
}
BENCHMARK(BM_RoundRectMask200x150);

}  // namespace
}  // namespace glintex
