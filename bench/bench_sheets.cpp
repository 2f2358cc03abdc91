// The modern export's picture forms for a 100-entry bar of generator-made
// buttons at 1x, 2x and 3x: single PNG files (the default), one PNG sheet
// per density, single WebP files, one WebP sheet per density. Time for
// rendering and packing the 600 pictures, and as counters what a visitor
// with a 2x screen downloads (bytes, pictures) and all files together.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RoundedDesign.h"
#include "base/FolderTools.h"
#include "generator/Gradient.h"
#include "generator/PaintButton.h"
#include "nav/ButtonRenderer.h"
#include "nav/PicturePacking.h"
#include "nav/PictureWeight.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

void BM_ExportPictureForms(benchmark::State& state) {
  const PictureLayout layout = state.range(0) == 0 ? PictureLayout::Files : PictureLayout::Sheet;
  const PictureEncoding encoding = state.range(1) == 0 ? PictureEncoding::Png : PictureEncoding::Webp;
  const fs::path root =
      fs::temp_directory_path() / ("glintex-bench-sheets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Koda");

  const PaintButtonSettings design = BenchRoundedDesign();
  Gradient gradient;
  PaintButtonSettings over = design;
  over.reverse = true;
  ButtonLook look;
  look.NormalPicture = (root / "normal.bmp").string();
  look.OverPicture = (root / "over.bmp").string();
  WritePicture(look.NormalPicture, PaintButton(design, gradient));
  WritePicture(look.OverPicture, PaintButton(over, gradient));
  look.NormalFont.name = "DejaVu Sans";
  look.OverFont = look.NormalFont;
  std::vector<NavItem> entries;
  for (int i = 0; i < 100; ++i) {
    entries.push_back({"Page " + std::to_string(i + 1), "page.html", "", ""});
  }
  ButtonRenderOptions options;
  options.transparentBackground = true;
  options.normalDesign = design;
  options.overDesign = over;
  options.densities = {1, 2, 3};

  const std::string koda = (root / "Koda").string();
  for (auto _ : state) {
    EmptyFolderFiles(koda);
    std::optional<PicturePacker> packer;
    ButtonRenderOptions packed = options;
    if (NeedsPacking(layout, encoding)) {
      packer.emplace(koda, entries, options.densities, layout, encoding);
      packed.sink = &*packer;
    }
    RenderButtonPictures(look, entries, koda, packed);
  }
  std::uintmax_t all = 0;
  for (const auto& file : fs::directory_iterator(koda)) all += file.file_size();
  const std::vector<PictureWeight> weights = WeighPictures(koda);
  state.counters["bytes2x"] = static_cast<double>(weights.at(1).bytes);
  state.counters["pictures2x"] = weights.at(1).pictures;
  state.counters["bytesAll"] = static_cast<double>(all);
  state.SetLabel(std::string(PictureLayoutName(layout)) + " " +
                 std::string(PictureEncodingName(encoding)));
  fs::remove_all(root);
}
BENCHMARK(BM_ExportPictureForms)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace glintex
