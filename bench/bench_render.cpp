// The Button sub-page's heavy steps: scanning a buttons folder of 200 small
// templates and 3 large photos and caching the BMP copies; rendering a
// 100-entry bar into Koda and generating its HTML. The folder is written once.
// bench/imagemagick_captions.sh draws the same 100 captions with ImageMagick
// for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "lang/LanguageTexts.h"
#include "nav/ButtonPage.h"
#include "nav/HtmlGenerator.h"
#include "picture/PictureFile.h"
#include "ui/ShownPages.h"
#include "ui/SilentUi.h"
#include "ui/Ui.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;


// A button: a vertical two-colour gradient with a dark border.
Bitmap ButtonPicture(int w, int h, int seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = b.Row(y);
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      // t grows down the rows from 0 to just under 255, so with h = 25 the last row (y = 24) gets
      // t = 24 * 255 / 25 = 244; the border pixels skip it and stay at 30.
      const int t = y * 255 / h;
      // Masking with 0xFF wraps the seed's offset, so each seed tints its template differently:
      // seed 7 at t = 0 gives 259 & 255 = 3.
      row[x * 3] = static_cast<std::uint8_t>(edge ? 30 : (seed * 37 + t) & 0xFF);
      row[x * 3 + 1] = static_cast<std::uint8_t>(edge ? 30 : (seed * 91 + t / 2) & 0xFF);
      row[x * 3 + 2] = static_cast<std::uint8_t>(edge ? 30 : 255 - t / 3);
    }
  }
  return b;
}

// A photo-like picture: smooth colour fields with a little texture.
Bitmap PhotoPicture(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = b.Row(y);
    for (int x = 0; x < w; ++x) {
      // The first two bytes ramp across and down the picture, and the third repeats every 16
      // pixels as (x ^ y) & 15 times 8, from 0 to 120.
      row[x * 3] = static_cast<std::uint8_t>(x * 255 / w);
      row[x * 3 + 1] = static_cast<std::uint8_t>(y * 255 / h);
      row[x * 3 + 2] = static_cast<std::uint8_t>(((x ^ y) & 15) * 8);
    }
  }
  return b;
}

// The program folder of the benchmarks, made once and removed at exit.
class BenchFolder {
 public:
  BenchFolder() {
    root_ = fs::temp_directory_path() / ("glintex-bench-render-" + std::to_string(::getpid()));
    // Anything already at this path is removed first, so the scan sees only the 203 files written
    // below.
    fs::remove_all(root_);
    folders.ButtonsFolder = (root_ / "Buttons").string();
    folders.TemplateCopiesFolder = (root_ / "Laps").string();
    folders.RenderedPicturesFolder = (root_ / "Koda").string();
    html = (root_ / "html").string();
    for (const std::string& f : {folders.ButtonsFolder, folders.TemplateCopiesFolder, folders.RenderedPicturesFolder, html}) {
      fs::create_directories(f);
    }
    const int sizes[][2] = {{100, 25}, {88, 31}, {120, 30}, {150, 40}};
    // The 200 templates cycle through the four sizes, 50 of each, and seed i makes their colours
    // differ.
    for (int i = 0; i < 200; ++i) {
      const auto& s = sizes[i % 4];
      WritePicture(folders.ButtonsFolder + "/t" + std::to_string(i) + ".png", ButtonPicture(s[0], s[1], i));
    }
    // One 4000 x 3000 picture is built and written three times under different names.
    const Bitmap photo = PhotoPicture(4000, 3000);
    for (int i = 0; i < 3; ++i) {
      WritePicture(folders.ButtonsFolder + "/photo" + std::to_string(i) + ".png", photo);
    }
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // A function-local static, so whichever benchmark runs first writes the folder, the other reuses
  // it, and the destructor removes it at program exit.
  static BenchFolder& Shared() {
    static BenchFolder folder;
    return folder;
  }

  AppFolders folders;
  std::string html;

 private:
  fs::path root_;
};

void BM_ScanAndCopyTemplates(benchmark::State& state) {
  BenchFolder& bench = BenchFolder::Shared();
  SilentUi ui;
  LanguageTexts texts;
  for (auto _ : state) {
    // A fresh TemplateTables each iteration, so every run scans the folder and makes the copies
    // again.
    TemplateTables tables;
    tables.ScanTemplates(bench.folders.ButtonsFolder);
    tables.MakeTemplateCopies(ui, texts, false, bench.folders.TemplateCopiesFolder);
    benchmark::DoNotOptimize(tables.TemplateCount);
  }
  // 203 items: the 200 templates plus the 3 photos.
  state.SetItemsProcessed(state.iterations() * 203);
}
BENCHMARK(BM_ScanAndCopyTemplates)->Unit(benchmark::kMillisecond);

void BM_RenderBarAndHtml(benchmark::State& state) {
  BenchFolder& bench = BenchFolder::Shared();
  SilentUi ui;
  LanguageTexts texts;
  ProjectState project;
  ColorDialogState colorDialog;
  ShownPages shell;
  shell.subPage = WizardPage::Button;
  std::vector<NavItem> entries;
  for (int i = 0; i < 100; ++i) {
    entries.push_back({"Page " + std::to_string(i + 1), "http://example.com/" + std::to_string(i), "", ""});
  }
  const bool fullPage = false;
  ButtonPage page;
  const ButtonPageContext context{ui, bench.folders, project, colorDialog, texts, shell,
                                  entries, bench.html, fullPage};
  page.OnPageAreaEnter(context);
  page.OnWizardPageChange(context);  // chooses the first size, "100X25"
  // Seeded once outside the loop, so later iterations continue the same sequence rather than
  // restarting it.
  auto random = MakeSeededRandomSource(1);

  for (auto _ : state) {
    page.RenderButtons(context);
    HtmlCodeInput input;
    input.Entries = entries;
    // The picture size is read from the page after RenderButtons, so the HTML uses the size just
    // rendered.
    input.PictureWidth = page.WorkPictureSize().width;
    input.PictureHeight = page.WorkPictureSize().height;
    input.PageColor = page.look.PreviewColor;
    input.ButtonsFolderName = "BENCH_BAR";
    input.HtmlFileLocation = bench.html;
    benchmark::DoNotOptimize(BuildHtmlCode(input, *random, bench.folders.ButtonsFolder));
  }
  // Two pictures for each of the 100 entries.
  state.SetItemsProcessed(state.iterations() * 200);  // pictures
}
BENCHMARK(BM_RenderBarAndHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintex
