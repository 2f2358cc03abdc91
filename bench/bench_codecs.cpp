// Picture codecs at the sizes the program uses most: a 100 x 25 button and
// the 450 x 450 enlarged editing picture.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "picture/BmpCodec.h"
#include "picture/PictureFile.h"
#include "picture/PngCodec.h"

namespace glintex {
namespace {

// A button-like picture: a diagonal two-colour gradient with a border.
Bitmap ButtonPicture(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = b.Row(y);
    for (int x = 0; x < w; ++x) {
      const int t = (x + y) * 255 / (w + h);
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      row[x * 3] = static_cast<std::uint8_t>(edge ? 0 : 40 + t * 3 / 4);
      row[x * 3 + 1] = static_cast<std::uint8_t>(edge ? 0 : 90 + t / 3);
      row[x * 3 + 2] = static_cast<std::uint8_t>(edge ? 0 : 230 - t / 2);
    }
  }
  b.SetTransparentColor(b.Pixel(1, 1));
  return b;
}

void SetPixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_PngRead(benchmark::State& state) {
  const std::string png = EncodePng(ButtonPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  for (auto _ : state) benchmark::DoNotOptimize(DecodePng(png));
  SetPixels(state);
}
BENCHMARK(BM_PngRead)->Args({100, 25})->Args({450, 450});

void BM_PngWrite(benchmark::State& state) {
  const Bitmap b = ButtonPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(b));
  SetPixels(state);
}
BENCHMARK(BM_PngWrite)->Args({100, 25})->Args({450, 450});

void BM_BmpWrite(benchmark::State& state) {
  const Bitmap b = ButtonPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBmp(b));
  SetPixels(state);
}
BENCHMARK(BM_BmpWrite)->Args({450, 450});

// The whole file write: encoding, a temporary file, fsync and rename.
void BM_BmpWriteFile(benchmark::State& state) {
  const Bitmap b = ButtonPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto path = std::filesystem::temp_directory_path() / "glintex-bench-codecs.bmp";
  for (auto _ : state) WritePicture(path, b);
  std::filesystem::remove(path);
  SetPixels(state);
}
BENCHMARK(BM_BmpWriteFile)->Args({450, 450})->UseRealTime();

}  // namespace
}  // namespace glintex
