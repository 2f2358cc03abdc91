#include "nav/ButtonRenderer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/WorkFile.h"
#include "nav/ButtonCaption.h"
#include "nav/TemplateAtDensity.h"
#include "nav/TransparentBackground.h"
#include "picture/PictureError.h"
#include "picture/PictureFile.h"
#include "picture/PngEncoder.h"
#include "project/PictureDensities.h"

namespace glintex {
namespace {

Bitmap LoadTemplate(const std::string& path, const char* which) {
  if (path.empty()) {
    throw std::runtime_error(std::string("No ") + which + " button picture is chosen.");
  }
  Bitmap picture = ReadPicture(path);
  picture.SetTransparent(false);  // rendered buttons are opaque unless made transparent below
  return picture;
}

TemplateSource SourceOf(const std::string& path, const char* which,
                        const std::optional<PaintButtonSettings>& design,
                        const std::string& templateFile, const std::optional<Color>& declared) {
  TemplateSource source;
  source.picture = LoadTemplate(path, which);
  source.design = design;
  source.file = templateFile;
  source.declaredTransparentColor = declared;
  return source;
}

// The densities to render: 1 first, each once.
std::vector<int> DensitiesOf(const ButtonRenderOptions& options) {
  std::vector<int> densities{1};
  for (const int d : options.densities) {
    if (d < 1 || d > kHighestDensity) throw std::invalid_argument("density must be 1 to 3");
    densities = WithDensity(std::move(densities), d, true);
  }
  return densities;
}

Font AtDensity(Font font, int density) {
  font.height *= density;
  return font;
}

// One button to draw: its caption, and the number its pictures carry: the
// entry's ("3"), or for a sub-entry its entry's and its own ("3_1").
struct Button {
  const std::string* caption;
  std::string number;
  bool subEntry = false;
};

std::vector<Button> ButtonsOf(const std::vector<NavItem>& entries) {
  std::vector<Button> buttons;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    buttons.push_back({&entries[i].Caption, std::to_string(i)});
    for (std::size_t m = 0; m < entries[i].subEntries.size(); ++m) {
      buttons.push_back(
          {&entries[i].subEntries[m].Caption, std::to_string(i) + "_" + std::to_string(m), true});
    }
  }
  return buttons;
}

std::string PictureName(bool isOver, const std::string& number, int density) {
  std::string name = isOver ? "/over_" : "/normal_";
  name += number;
  if (density != 1) name += "@" + std::to_string(density) + "x";
  return name + ".png";
}

// One picture drawn and waiting to be encoded and written.
struct PictureJob {
  Bitmap picture;
  std::vector<std::uint8_t> alpha;  // empty: the picture's transparent colour
  std::string path;
  std::string number;
  bool over = false;
};

// How hard the export compresses, by how many pixels it writes, so that the
// extra time stays around 50 ms on one core. A bar of a dozen buttons gets
// the smallest files (within 3 % of zopflipng; about 0.8 us a pixel); a few
// dozen buttons Quick's choice at the strongest level (about 0.2 us a
// pixel); a long bar, or large pictures at 2x and 3x, the quick effort
// (about 7 % larger than zopflipng), so hundreds of pictures export fast.
constexpr std::int64_t kSmallestExportPixels = std::int64_t{128} * 1024;
constexpr std::int64_t kStrongExportPixels = std::int64_t{256} * 1024;

PngEncoderOptions ExportPngOptions(std::int64_t pixels) {
  PngEffort effort = PngEffort::Quick;
  if (pixels <= kSmallestExportPixels) {
    effort = PngEffort::Smallest;
  } else if (pixels <= kStrongExportPixels) {
    effort = PngEffort::Strong;
  }
  return {.effort = effort, .strategy = {}, .palette = true};
}

// Encodes and writes the drawn pictures of one batch: every worker takes the
// next picture from a shared counter until none is left or one has failed,
// so a batch costs one hand-off between threads, not one per picture.
class BatchWriter {
 public:
  explicit BatchWriter(std::vector<PictureJob>& jobs) : jobs_(jobs) {}

  void Work(PngEncoder& encoder) {
    std::string bytes;
    for (;;) {
      const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
      if (i >= jobs_.size() || failed_.load(std::memory_order_relaxed)) return;
      PictureJob& job = jobs_[i];
      try {
        try {
          encoder.Encode(job.picture, bytes, job.alpha);
        } catch (const PictureError& e) {
          throw PictureError(job.path, e.what());
        }
        WriteWorkFile(job.path, bytes);
      } catch (...) {
        Fail(std::current_exception());
        return;
      }
    }
  }

  void RethrowFailure() const {
    if (error_) std::rethrow_exception(error_);
  }

  void Fail(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    if (!error_) error_ = std::move(error);
    failed_.store(true, std::memory_order_relaxed);
  }

 private:
  std::vector<PictureJob>& jobs_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> failed_{false};
  std::mutex mutex_;
  std::exception_ptr error_;
};

// Drawing is cheap next to encoding and the font engine is not shared
// between threads, so the calling thread draws a batch, then encodes it
// together with one more thread when that pays (enough pictures and a
// second core). A batch holds at most kBatchBytes of pixels, so memory stays
// bounded for long bars of large buttons.
constexpr std::size_t kBatchBytes = std::size_t{16} << 20;
constexpr std::size_t kPicturesForTwoThreads = 16;

bool WorthASecondThread(std::size_t pictures) {
  return pictures >= kPicturesForTwoThreads && std::thread::hardware_concurrency() >= 2;
}

void EncodeBatch(std::vector<PictureJob>& jobs, PngEncoder& encoder, PngEncoderOptions options,
                 RenderedPictureSink* sink, int density) {
  if (sink) {
    for (const PictureJob& job : jobs) {
      sink->Take({job.picture, job.alpha, job.number, job.over, density});
    }
    return;
  }
  BatchWriter writer(jobs);
  {
    std::jthread second;
    if (WorthASecondThread(jobs.size())) {
      second = std::jthread([&writer, options] {
        try {
          PngEncoder own(options);
          writer.Work(own);
        } catch (...) {
          writer.Fail(std::current_exception());
        }
      });
    }
    writer.Work(encoder);
  }
  writer.RethrowFailure();
}

}  // namespace

RenderedSizes RenderButtonPictures(const ButtonLook& look, const std::vector<NavItem>& entries,
                                   const std::string& renderedPicturesFolder,
                                   const ButtonRenderOptions& options) {
  if (entries.empty()) return {};
  const std::vector<Button> buttons = ButtonsOf(entries);
  const std::vector<int> densities = DensitiesOf(options);
  std::error_code ec;
  std::filesystem::create_directories(renderedPicturesFolder, ec);

  // The templates are read once; every entry draws on a fresh copy.
  const TemplateSource normal = SourceOf(look.NormalPicture, "normal", options.normalDesign,
                                         options.normalTemplateFile, options.normalTransparentColor);
  const TemplateSource over = SourceOf(look.OverPicture, "mouse-over", options.overDesign,
                                       options.overTemplateFile, options.overTransparentColor);
  // Sub-entries of a bar with drop-downs may have templates of their own.
  const bool ownSubMenu = options.subMenu && HasSubEntries(entries);
  TemplateSource subNormal;
  TemplateSource subOver;
  if (ownSubMenu) {
    const SubMenuTemplates& sub = *options.subMenu;
    subNormal = SourceOf(sub.normalPicture, "sub-menu normal", sub.normalDesign,
                         sub.normalTemplateFile, sub.normalTransparentColor);
    subOver = SourceOf(sub.overPicture, "sub-menu mouse-over", sub.overDesign,
                       sub.overTemplateFile, sub.overTransparentColor);
  }
  const Size bar{over.picture.Width(), over.picture.Height()};
  const RenderedSizes sizes{bar, ownSubMenu ? Size{subOver.picture.Width(), subOver.picture.Height()} : bar};
  if (options.sink) options.sink->Begin(sizes);
  std::int64_t pixels = 0;
  for (const Button& button : buttons) {
    const Size size = ownSubMenu && button.subEntry ? sizes.subMenu : sizes.bar;
    for (const int d : densities) pixels += std::int64_t{2} * size.width * size.height * d * d;
  }
  const PngEncoderOptions pngOptions = ExportPngOptions(pixels);
  PngEncoder encoder(pngOptions);
  std::vector<PictureJob> batch;
  for (const int density : densities) {
    const bool transparent = options.transparentBackground;
    const DenseTemplate normalDense = TemplateAtDensity(normal, density, transparent);
    const DenseTemplate overDense = TemplateAtDensity(over, density, transparent);
    const DenseTemplate subNormalDense =
        ownSubMenu ? TemplateAtDensity(subNormal, density, transparent) : DenseTemplate{};
    const DenseTemplate subOverDense =
        ownSubMenu ? TemplateAtDensity(subOver, density, transparent) : DenseTemplate{};
    const Font normalFont = AtDensity(look.NormalFont, density);
    const Font overFont = AtDensity(look.OverFont, density);
    const int margin = kCaptionMargin * density;

    const auto pictureBytes = [](const DenseTemplate& dense) {
      return dense.picture.Stride() * static_cast<std::size_t>(dense.picture.Height());
    };
    const std::size_t pairBytes =
        1 + std::max(pictureBytes(normalDense) + pictureBytes(overDense),
                     pictureBytes(subNormalDense) + pictureBytes(subOverDense));
    const std::size_t pairsPerBatch = std::max<std::size_t>(1, kBatchBytes / pairBytes);
    for (std::size_t first = 0; first < buttons.size(); first += pairsPerBatch) {
      const std::size_t end = std::min(buttons.size(), first + pairsPerBatch);
      batch.resize((end - first) * 2);
      for (std::size_t i = first; i < end; ++i) {
        const bool sub = ownSubMenu && buttons[i].subEntry;
        for (const bool isOver : {false, true}) {
          const DenseTemplate& dense = isOver ? (sub ? subOverDense : overDense)
                                              : (sub ? subNormalDense : normalDense);
          PictureJob& job = batch[(i - first) * 2 + (isOver ? 1 : 0)];
          job.picture = dense.picture;
          DrawCaption(job.picture, isOver ? overFont : normalFont, *buttons[i].caption, look.align,
                      margin);
          job.alpha.clear();
          if (transparent) job.alpha = MakeTemplateBackgroundTransparent(job.picture, dense);
          job.path = renderedPicturesFolder + PictureName(isOver, buttons[i].number, density);
          job.number = buttons[i].number;
          job.over = isOver;
        }
      }
      EncodeBatch(batch, encoder, pngOptions, options.sink, density);
    }
  }
  if (options.sink) options.sink->Finish();
  return sizes;
}

}  // namespace glintex
