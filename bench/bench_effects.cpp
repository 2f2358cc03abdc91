// Cost of the adjustments and effects on a 450 x 450 picture, the size of
// the editor's enlarged working copy, against a plain memcpy of the picture.
// Each iteration starts from the same picture; restoring it is not timed.
// Target: every single pass within 2 ms.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "base/RandomSource.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/Contrast.h"
#include "effects/EffectList.h"
#include "effects/FlipMirror.h"
#include "effects/RgbOffset.h"
#include "effects/Trace.h"

namespace glintex {
namespace {

constexpr int kSide = 450;

// Smooth ramps with a few sharp edges, like a button template enlarged.
const Bitmap& Source() {
  static const Bitmap source = [] {
    Bitmap b(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const bool band = (y / 75) % 2 == 1 && x > 40 && x < kSide - 40;
        b.SetPixel(x, y,
                   band ? MakeColor(250, 240, 200)
                        : MakeColor(x * 255 / kSide, y * 255 / kSide, (x + 2 * y) % 256));
      }
    }
    return b;
  }();
  return source;
}

std::size_t PictureBytes() { return Source().Stride() * kSide; }

// Times `op` on a fresh copy of the source picture each iteration.
void TimeOnPicture(benchmark::State& state, const std::function<void(Bitmap&)>& op) {
  Bitmap picture = Source();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(picture.Data(), Source().Data(), PictureBytes());
    state.ResumeTiming();
    op(picture);
    benchmark::DoNotOptimize(picture.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PictureBytes()));
}

void BM_MemcpyPicture(benchmark::State& state) {
  Bitmap picture = Source();
  for (auto _ : state) {
    std::memcpy(picture.Data(), Source().Data(), PictureBytes());
    benchmark::DoNotOptimize(picture.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PictureBytes()));
}
BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMicrosecond);

// The effects window's list with a strength each; Gaussian Blur at v = 0 is
// one Split Blur pass, Trace at v = 1 builds its index picture and runs its
// two distinct passes.
struct EffectCase {
  const char* name;
  int v;
};
constexpr EffectCase kEffectCases[] = {
    {"ANTI ALIAS", 1}, {"COLOR NOISE", 5}, {"EMBOSS", 1},     {"GAUSSIAN BLUR", 0},
    {"GRAY", 1},       {"INVERT", 1},      {"KEEP BLUE", 2},  {"KEEP GREEN", 2},
    {"KEEP RED", 2},   {"LIGHTNESS", 5},   {"MONO NOISE", 5}, {"MOSAIC", 5},
    {"SATURATION", 5}, {"SEAMLESS", 10},   {"SPLIT BLUR", 3}, {"SPLIT LIGHT", 3},
    {"SPRAY", 5},      {"TRACE", 1},
};

void BM_Effect(benchmark::State& state) {
  const EffectCase& c = kEffectCases[state.range(0)];
  auto random = MakeSeededRandomSource(1);
  TimeOnPicture(state, [&](Bitmap& b) { effects::RunEffect(c.name, c.v, b, *random); });
  state.SetLabel(std::string(c.name) + " v=" + std::to_string(c.v));
}
BENCHMARK(BM_Effect)->DenseRange(0, 17)->Unit(benchmark::kMicrosecond);

// Trace per pass: the first (forward only) and any later one (forward and
// backward), on the index picture built once.
void BM_TracePass(benchmark::State& state) {
  const int pass = static_cast<int>(state.range(0));
  const effects::TraceState start = effects::StartTrace(Source());
  effects::TraceState traceState = start;
  TimeOnPicture(state, [&](Bitmap& b) {
    traceState.seen = false;
    if (pass >= 2) effects::TracePass(b, traceState, 1);  // sets F, as in a real run
    effects::TracePass(b, traceState, pass);
  });
  state.SetLabel(pass == 1 ? "first pass" : "first + second pass");
}
BENCHMARK(BM_TracePass)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Adjustment(benchmark::State& state) {
  using effects::ChannelSwap;
  struct Case {
    const char* label;
    std::function<void(Bitmap&)> op;
  };
  static Bitmap rgbResult;
  static const Case cases[] = {
      {"brightness +100", [](Bitmap& b) { effects::AdjustBrightness(b, 100); }},
      {"brightness -100", [](Bitmap& b) { effects::AdjustBrightness(b, -100); }},
      {"contrast +100", [](Bitmap& b) { effects::AdjustContrast(b, 100); }},
      {"rgb +10,-20,30",
       [](Bitmap& b) {
         effects::OffsetRgb(b, {10, -20, 30}, rgbResult);
       }},
      {"swap BRG", [](Bitmap& b) { effects::SwapChannels(b, ChannelSwap::BRG); }},
      {"flip top to bottom", effects::FlipTopToBottom},
      {"flip left to right", effects::FlipLeftToRight},
      {"mirror down", effects::MirrorDown},
      {"mirror right", effects::MirrorRight},
  };
  const Case& c = cases[state.range(0)];
  TimeOnPicture(state, c.op);
  state.SetLabel(c.label);
}
BENCHMARK(BM_Adjustment)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
