// Caption text: drawing "Products" in 12 pt sans on a 100 x 25 button and
// measuring it, with warm font caches (as every caption after the first);
// a caption mixing scripts and fallback fonts; and shaping text not seen yet.
#include <benchmark/benchmark.h>

#include <string>

#include "picture/Canvas.h"
#include "picture/FontEngine.h"

namespace glintex {
namespace {

Font CaptionFont() {
  Font f;
  f.name = "MS Sans Serif";
  f.SetPoints(12);
  return f;
}

void BM_TextOutCaption(benchmark::State& state) {
  Bitmap button(100, 25, 0xC0C0C0);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  canvas.brush.style = BrushStyle::Clear;
  for (auto _ : state) {
    const Size s = canvas.TextExtent("Products");
    canvas.TextOut(50 - s.width / 2, 12 - s.height / 2, "Products");
    benchmark::DoNotOptimize(button.Data());
  }
}
BENCHMARK(BM_TextOutCaption);

void BM_TextExtentCaption(benchmark::State& state) {
  Bitmap button(100, 25);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  for (auto _ : state) benchmark::DoNotOptimize(canvas.TextExtent("Products"));
}
BENCHMARK(BM_TextExtentCaption);

// A size not seen before: glyphs are rasterised afresh (the face stays open).
void BM_TextOutCaptionColdSize(benchmark::State& state) {
  Bitmap button(100, 25, 0xC0C0C0);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  int height = -9;
  for (auto _ : state) {
    canvas.font.height = height;
    height = height <= -60 ? -9 : height - 1;  // more sizes than the cache keeps
    canvas.TextOut(2, 2, "Products");
    benchmark::DoNotOptimize(button.Data());
  }
}
BENCHMARK(BM_TextOutCaptionColdSize);

// Latin, Chinese from a fallback font, joined Arabic and a combining accent.
void BM_TextOutMixedCaption(benchmark::State& state) {
  const std::string caption =
      "Go \xE6\x8C\x89\xE9\x92\xAE \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 e\xCC\x81";
  Bitmap button(160, 25, 0xC0C0C0);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  canvas.brush.style = BrushStyle::Clear;
  for (auto _ : state) {
    const Size s = canvas.TextExtent(caption);
    canvas.TextOut(80 - s.width / 2, 12 - s.height / 2, caption);
    benchmark::DoNotOptimize(button.Data());
  }
}
BENCHMARK(BM_TextOutMixedCaption);

// Colour emoji (a scaled picture each) beside Latin and Thai.
const std::string kEmojiCaption =
    "Hi \xF0\x9F\x98\x80 \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA \xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1";

void BM_TextOutEmojiCaption(benchmark::State& state) {
  Bitmap button(120, 25, 0xC0C0C0);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  canvas.brush.style = BrushStyle::Clear;
  for (auto _ : state) {
    canvas.TextOut(2, 4, kEmojiCaption);
    benchmark::DoNotOptimize(button.Data());
  }
}
BENCHMARK(BM_TextOutEmojiCaption);

// The same at a size not seen before: each emoji picture is scaled afresh
// from the font's strike.
void BM_TextOutEmojiCaptionColdSize(benchmark::State& state) {
  Bitmap button(200, 60, 0xC0C0C0);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  canvas.brush.style = BrushStyle::Clear;
  int height = -9;
  for (auto _ : state) {
    canvas.font.height = height;
    height = height <= -60 ? -9 : height - 1;  // more sizes than the cache keeps
    canvas.TextOut(2, 2, kEmojiCaption);
    benchmark::DoNotOptimize(button.Data());
  }
}
BENCHMARK(BM_TextOutEmojiCaptionColdSize);

// A caption measured for the first time: shaped afresh (glyphs are cached).
void BM_TextExtentNewCaption(benchmark::State& state) {
  Bitmap button(100, 25);
  Canvas canvas(button);
  canvas.font = CaptionFont();
  int n = 0;
  for (auto _ : state) {
    const std::string caption = "Products " + std::to_string(n++ % 1000);
    benchmark::DoNotOptimize(canvas.TextExtent(caption));
  }
}
BENCHMARK(BM_TextExtentNewCaption);

}  // namespace
}  // namespace glintex
