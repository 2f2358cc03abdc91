#include "nav/ButtonRenderer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/WorkFile.h"
#include "nav/ButtonCaption.h"
#include "nav/TransparentBackground.h"
#include "picture/PictureError.h"
#include "picture/PictureFile.h"
#include "picture/PngEncoder.h"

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

BackgroundMask BackgroundOf(const Bitmap& picture, const ButtonRenderOptions& options,
                            const std::optional<Color>& declared) {
  if (!options.transparentBackground) return {};
  const Color key = declared ? *declared : picture.Pixel(1, 1);
  if (key == kNoColor) return {};
  return FindBackground(picture, key);
}

// One picture drawn and waiting to be encoded and written.
struct PictureJob {
  Bitmap picture;
  std::string path;
};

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
          encoder.Encode(job.picture, bytes);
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

void EncodeBatch(std::vector<PictureJob>& jobs, PngEncoder& encoder) {
  BatchWriter writer(jobs);
  {
    std::jthread second;
    if (WorthASecondThread(jobs.size())) {
      second = std::jthread([&writer] {
        try {
          PngEncoder own;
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

Size RenderButtonPictures(const ButtonLook& look, const std::vector<NavItem>& entries,
                          const std::string& renderedPicturesFolder, const ButtonRenderOptions& options) {
  Size last;
  if (entries.empty()) return last;
  std::error_code ec;
  std::filesystem::create_directories(renderedPicturesFolder, ec);

  // The templates are read once; every entry draws on a fresh copy.
  const Bitmap normal = LoadTemplate(look.NormalPicture, "normal");
  const Bitmap over = LoadTemplate(look.OverPicture, "mouse-over");
  const BackgroundMask normalBackground =
      BackgroundOf(normal, options, options.normalTransparentColor);
  const BackgroundMask overBackground = BackgroundOf(over, options, options.overTransparentColor);

  const std::size_t pairBytes = 1 + normal.Stride() * static_cast<std::size_t>(normal.Height()) +
                                over.Stride() * static_cast<std::size_t>(over.Height());
  const std::size_t pairsPerBatch = std::max<std::size_t>(1, kBatchBytes / pairBytes);
  PngEncoder encoder;
  std::vector<PictureJob> batch;
  for (std::size_t first = 0; first < entries.size(); first += pairsPerBatch) {
    const std::size_t end = std::min(entries.size(), first + pairsPerBatch);
    batch.resize((end - first) * 2);
    for (std::size_t i = first; i < end; ++i) {
      const std::string number = std::to_string(i);
      for (const bool isOver : {false, true}) {
        PictureJob& job = batch[(i - first) * 2 + (isOver ? 1 : 0)];
        job.picture = isOver ? over : normal;
        DrawCaption(job.picture, isOver ? look.OverFont : look.NormalFont, entries[i].Caption,
                    look.Align);
        MakeBackgroundTransparent(job.picture, isOver ? overBackground : normalBackground);
        job.path = renderedPicturesFolder + (isOver ? "/over_" : "/normal_") + number + ".png";
      }
    }
    EncodeBatch(batch, encoder);
  }
  return {over.Width(), over.Height()};
}

}  // namespace glintex
