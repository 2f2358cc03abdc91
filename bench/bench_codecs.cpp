// Picture codecs at the sizes the program uses most: a 100 x 25 button and
// the 450 x 450 enlarged editing picture; the export's encoders (lossless
// WebP against PNG) on captioned buttons and a picture sheet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "generator/Gradient.h"
#include "generator/PaintButton.h"
#include "picture/BmpCodec.h"
#include "picture/Canvas.h"
#include "picture/PictureFile.h"
#include "picture/PngCodec.h"
#include "picture/PngEncoder.h"
#include "picture/WebpEncoder.h"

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

// One picture through a reused PngEncoder at each effort (0 Quick, as the
// export writes, 1 Smallest, as EncodePng writes): the time per picture, and
// the bytes written as a counter.
void BM_PngEncoder(benchmark::State& state) {
  const Bitmap b = ButtonPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const PngEffort effort = state.range(2) == 0 ? PngEffort::Quick : PngEffort::Smallest;
  PngEncoder encoder({.effort = effort, .strategy = {}, .palette = true});
  std::string bytes;
  for (auto _ : state) {
    encoder.Encode(b, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetLabel(effort == PngEffort::Quick ? "quick" : "smallest");
  SetPixels(state);
}
BENCHMARK(BM_PngEncoder)
    ->Args({100, 25, 0})
    ->Args({100, 25, 1})
    ->Args({200, 40, 0})
    ->Args({200, 40, 1})
    ->Unit(benchmark::kMicrosecond);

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

// A button as an export renders it: a rounded, anti-aliased gradient button
// with a border, a caption in the middle, and the white around the corners
// marked transparent; w x h is the designed size, painted at `density`.
Bitmap CaptionedButton(int w, int h, const std::string& caption, bool over, int density = 1) {
  PaintButtonSettings s;
  s.width = w;
  s.height = h;
  s.styleIndex = 0;
  s.begin = over ? 0xFFE0C0 : 0xFFFFFF;
  s.end = over ? 0x4080FF : 0xC08000;
  s.antialias = true;
  s.borderWidth = 1;
  s.cornerX = 8;
  s.cornerY = 2;
  Gradient gradient;
  PaintButtonScratch scratch;
  Bitmap b = PaintButtonAt(s, density, gradient, scratch);
  w *= density;
  h *= density;
  Canvas canvas(b);
  canvas.font.name = "DejaVu Sans";
  canvas.font.height = -(h * 11 / 25);
  canvas.font.bold = over;
  canvas.font.color = over ? 0x0000C0 : 0x202020;
  canvas.brush.style = BrushStyle::Clear;
  const Size text = canvas.TextExtent(caption);
  canvas.TextOut((w - text.width) / 2, (h - text.height) / 2, caption);
  b.SetTransparentColor(s.background);
  return b;
}

// A w x h button; above 200 pixels wide (the largest designed button) a
// smaller design painted at 2x or 3x, as for high-density screens.
Bitmap ButtonOf(int w, int h) {
  const int density = (w + 199) / 200;
  return CaptionedButton(w / density, h / density, "Products", false, density);
}

// A picture sheet 2000 x 120: four rows of sixteen 125 x 30 buttons, normal
// and mouse-over rows in turn, each button with a caption of its own (no
// two rows alike, as in a real bar).
Bitmap Sheet(int, int) {
  constexpr int kColumns = 16;
  constexpr int kButtonWidth = 125;
  constexpr int kButtonHeight = 30;
  const char* const words[] = {"Home", "Products", "About us", "Contact",
                               "News", "Downloads", "Support", "Shop"};
  Bitmap sheet(kColumns * kButtonWidth, 4 * kButtonHeight);
  Canvas canvas(sheet);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int number = row * kColumns + column;
      const std::string caption = std::string(words[(column + row * 3) % 8]) + " " +
                                  std::to_string(number + 1);
      canvas.Draw(column * kButtonWidth, row * kButtonHeight,
                  CaptionedButton(kButtonWidth, kButtonHeight, caption, row % 2 == 1));
    }
  }
  sheet.SetTransparentColor(0xFFFFFF);
  return sheet;
}

using PictureMaker = Bitmap (*)(int, int);

void CountBytes(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
  SetPixels(state);
}

void BM_WebpEncode(benchmark::State& state, PictureMaker make) {
  const Bitmap b = make(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::string out;
  for (auto _ : state) {
    out = EncodeWebpLossless(b);
    benchmark::DoNotOptimize(out.data());
  }
  CountBytes(state, out.size());
}
BENCHMARK_CAPTURE(BM_WebpEncode, button, &ButtonOf)->Args({100, 25})->Args({200, 50})->Args({600, 120})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebpEncode, sheet, &Sheet)->Args({2000, 120})->Unit(benchmark::kMillisecond);

// The export's PNG encoder on the same pixels.
void BM_PngEncoder(benchmark::State& state, PictureMaker make) {
  const Bitmap b = make(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  PngEncoder encoder;
  std::string out;
  for (auto _ : state) {
    encoder.Encode(b, out);
    benchmark::DoNotOptimize(out.data());
  }
  CountBytes(state, out.size());
}
BENCHMARK_CAPTURE(BM_PngEncoder, button, &ButtonOf)->Args({100, 25})->Args({200, 50})->Args({600, 120})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PngEncoder, sheet, &Sheet)->Args({2000, 120})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintex
