// The full-screen view's backdrop at common screen sizes: the desktop copy
// turned grey and darkened, the work done between the click and the view.
#include <benchmark/benchmark.h>

#include "editor/PicturePreview.h"
#include "editor/ScreenDarkening.h"

namespace glintex {
namespace {

void BM_GreyAndDarkenScreen(benchmark::State& state) {
  const Bitmap desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       MakeColor(200, 120, 40));
  for (auto _ : state) {
    Bitmap backdrop = desktop;
    MakeGray(backdrop);
    DarkenBitmap(backdrop, FullScreenPreview::kDarkenAmount);
    benchmark::DoNotOptimize(backdrop.Data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_GreyAndDarkenScreen)
    ->Args({1280, 1024})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintex
