// A whole export of a 100-entry bar, as "Export to HTML" does it: render the
// 200 pictures into RenderedPicturesFolder, generate the page, write it and place the pictures
// in a fresh picture folder beside it; once per markup. Process CPU time
// (every thread) and wall time. bench/imagemagick_export.sh runs one
// ImageMagick process that draws the same 200 captions, side by side.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RoundedDesign.h"
#include "base/AtomicFile.h"
#include "base/FolderTools.h"
#include "generator/Gradient.h"
#include "generator/PaintButton.h"
#include "nav/ButtonRenderer.h"
#include "nav/ExportFiles.h"
#include "nav/HtmlGenerator.h"
#include "nav/ModernMarkup.h"
#include "picture/PictureFile.h"
#include "picture/PngCodec.h"
#include "picture/PngEncoder.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

// A rounded button on white: a vertical gradient with white corners.
Bitmap RoundedButton(int w, int h, int tint) {
  Bitmap b(w, h, 0xFFFFFF);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int dx = x < 6 ? 6 - x : x > w - 7 ? x - (w - 7) : 0;
      const int dy = y < 6 ? 6 - y : y > h - 7 ? y - (h - 7) : 0;
      if (dx * dx + dy * dy > 36) continue;
      b.SetPixel(x, y, MakeColor(240 - y * 4, 200 - y * 3 + tint, 160 + tint));
    }
  }
  return b;
}

class ExportFolder {
 public:
  ExportFolder() {
    root_ = fs::temp_directory_path() / ("glintex-bench-export-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Koda");
    fs::create_directories(root_ / "site");
    WritePicture(root_ / "normal.bmp", RoundedButton(100, 25, 0));
    WritePicture(root_ / "over.bmp", RoundedButton(100, 25, 40));
    look.NormalPicture = (root_ / "normal.bmp").string();
    look.OverPicture = (root_ / "over.bmp").string();
    look.NormalFont.name = "DejaVu Sans";
    look.OverFont = look.NormalFont;
    look.OverFont.color = 0xFF0000;
    for (int i = 0; i < 100; ++i) {
      entries.push_back({"Page " + std::to_string(i + 1), "http://example.com/" + std::to_string(i),
                         "", ""});
    }
  }
  ~ExportFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string RenderedPicturesFolder() const { return (root_ / "Koda").string(); }
  fs::path Site() const { return root_ / "site"; }

  ButtonLook look;
  std::vector<NavItem> entries;

 private:
  fs::path root_;
};

// One whole export: Koda emptied, the pictures rendered, the page generated
// and written, and Koda's files placed in the picture folder `name`.
void ExportOnce(ExportFolder& bench, const ButtonRenderOptions& options, ExportMarkup markup,
                const std::string& name) {
  EmptyFolderFiles(bench.RenderedPicturesFolder());
  const Size size = RenderButtonPictures(bench.look, bench.entries, bench.RenderedPicturesFolder(), options).bar;
  HtmlCodeInput input;
  input.Entries = bench.entries;
  input.PictureWidth = size.width;
  input.PictureHeight = size.height;
  input.ButtonsFolderName = name;
  input.FullPageMode = true;
  input.Markup = markup;
  input.Densities = options.densities;
  const std::vector<std::string> lines =
      markup == ExportMarkup::Modern ? BuildModernLines(input) : BuildHtmlLines(input, "A1");
  if (markup == ExportMarkup::Modern) {
    WriteFileAtomically(fs::path(bench.RenderedPicturesFolder()) / kModernStyleSheetName,
                        BuildModernStyleSheet(input), WriteMode::WorkFile);
  }
  const ExportedPage page{bench.Site() / (name + ".html"), JoinLinesCrLf(lines)};
  PlaceExport(bench.RenderedPicturesFolder(), bench.Site() / name, &page);
}

void BM_ExportBar(benchmark::State& state) {
  const ExportMarkup markup = state.range(0) == 0 ? ExportMarkup::Classic : ExportMarkup::Modern;
  ExportFolder bench;
  ButtonRenderOptions options;
  options.transparentBackground = markup == ExportMarkup::Modern;
  int run = 0;
  for (auto _ : state) ExportOnce(bench, options, markup, "BAR_" + std::to_string(run++));
  state.SetItemsProcessed(state.iterations() * 200);  // pictures
  state.SetLabel(markup == ExportMarkup::Modern ? "modern" : "classic");
}
BENCHMARK(BM_ExportBar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The modern export of the same bar from generator-made templates, at 1x
// only and at 1x, 2x and 3x (fourteen times the pixels): the templates are
// painted again at each density and their corners made transparent.
void BM_ExportBarDensities(benchmark::State& state) {
  ExportFolder bench;
  const PaintButtonSettings design = BenchRoundedDesign();
  Gradient gradient;
  WritePicture(bench.look.NormalPicture, PaintButton(design, gradient));
  PaintButtonSettings over = design;
  over.reverse = true;
  WritePicture(bench.look.OverPicture, PaintButton(over, gradient));
  ButtonRenderOptions options;
  options.transparentBackground = true;
  options.normalDesign = design;
  options.overDesign = over;
  options.densities = state.range(0) == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3};
  int run = 0;
  for (auto _ : state) {
    ExportOnce(bench, options, ExportMarkup::Modern, "DENSE_" + std::to_string(run++));
  }
  state.SetItemsProcessed(state.iterations() * 200 * static_cast<std::int64_t>(options.densities.size()));
  state.SetLabel(state.range(0) == 1 ? "1x" : "1x+2x+3x");
}
BENCHMARK(BM_ExportBarDensities)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A bar of 20 entries, each with a drop-down of 10, in the modern markup at
// 1x, 2x and 3x: 220 buttons, 1320 pictures.
void BM_ExportDropDowns(benchmark::State& state) {
  ExportFolder bench;
  bench.entries.resize(20);
  for (std::size_t i = 0; i < bench.entries.size(); ++i) {
    for (int m = 0; m < 10; ++m) {
      bench.entries[i].subEntries.push_back(
          {"Item " + std::to_string(i) + "." + std::to_string(m), "page.html", "", ""});
    }
  }
  ButtonRenderOptions options;
  options.transparentBackground = true;
  options.densities = {1, 2, 3};
  int run = 0;
  for (auto _ : state) ExportOnce(bench, options, ExportMarkup::Modern, "MENU_" + std::to_string(run++));
  state.SetItemsProcessed(state.iterations() * 220 * 2 * 3);  // pictures
}
BENCHMARK(BM_ExportDropDowns)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One 100 x 25 button picture encoded as PNG: the reused encoder of the
// export (the Quick effort) against EncodePng, which makes a fresh encoder
// of the Smallest effort per picture.
void BM_EncodeButton(benchmark::State& state) {
  const Bitmap picture = RoundedButton(100, 25, 20);
  PngEncoder encoder({.effort = PngEffort::Quick, .strategy = {}, .palette = true});
  std::string bytes;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      bytes = EncodePng(picture);
    } else {
      encoder.Encode(picture, bytes);
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetLabel(state.range(0) == 0 ? "EncodePng (smallest)" : "reused encoder (quick)");
}
BENCHMARK(BM_EncodeButton)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintex
