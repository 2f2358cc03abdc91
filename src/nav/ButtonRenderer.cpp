#include "nav/ButtonRenderer.h"

#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "base/AtomicFile.h"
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

// One picture waiting to be encoded and written.
struct PictureJob {
  Bitmap picture;
  std::string path;
};

// Pictures are drawn on the calling thread (the font engine is not shared
// between threads) and handed to the encoders in order; with two cores a
// second thread encodes and writes beside the first. The drawing stays at
// most kAhead pictures in front of the encoders, so memory stays bounded.
class PictureQueue {
 public:
  static constexpr std::size_t kAhead = 32;

  explicit PictureQueue(std::size_t count) : jobs_(count) {}

  // Waits for room, then takes the next job slot to draw into.
  PictureJob& NextToDraw() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stop_ || drawn_ - taken_ < kAhead; });
    return jobs_[drawn_];
  }
  void Drawn() {
    {
      const std::lock_guard lock(mutex_);
      ++drawn_;
    }
    changed_.notify_all();
  }
  bool Stopped() {
    const std::lock_guard lock(mutex_);
    return stop_;
  }

  // Encodes and writes drawn pictures until all are done or one fails.
  void Encode() {
    PngEncoder encoder;
    std::string bytes;
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || taken_ < drawn_ || taken_ == jobs_.size(); });
        if (stop_ || taken_ == jobs_.size()) return;
        i = taken_++;
      }
      changed_.notify_all();
      PictureJob& job = jobs_[i];
      try {
        try {
          encoder.Encode(job.picture, bytes);
        } catch (const PictureError& e) {
          throw PictureError(job.path, e.what());
        }
        WriteWorkPicture(job.path, bytes);
        job.picture = Bitmap();
      } catch (...) {
        Fail(std::current_exception());
        return;
      }
    }
  }

  void Fail(std::exception_ptr error) {
    {
      const std::lock_guard lock(mutex_);
      if (!error_) error_ = error;
      stop_ = true;
    }
    changed_.notify_all();
  }
  void RethrowFailure() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  // A work folder's file is replaced by rename, but an old file is removed
  // first: renaming over an existing file makes ext4 write the new one out
  // at once, which costs more than the whole encoding.
  static void WriteWorkPicture(const std::string& path, const std::string& bytes) {
    ::unlink(path.c_str());
    WriteFileAtomically(path, bytes, WriteMode::WorkFile);
  }

  std::vector<PictureJob> jobs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t drawn_ = 0;
  std::size_t taken_ = 0;
  bool stop_ = false;
  std::exception_ptr error_;
};

// A second encoder pays for its thread only with enough pictures and a core.
bool WorthASecondThread(std::size_t pictures) {
  return pictures >= 16 && std::thread::hardware_concurrency() >= 2;
}

}  // namespace

Size RenderButtonPictures(const TButtonLook& look, const std::vector<TNavItem>& entries,
                          const std::string& kodaFolder, const ButtonRenderOptions& options) {
  Size last;
  if (entries.empty()) return last;
  std::error_code ec;
  std::filesystem::create_directories(kodaFolder, ec);

  // The templates are read once; every entry draws on a fresh copy.
  const Bitmap normal = LoadTemplate(look.NormalPicture, "normal");
  const Bitmap over = LoadTemplate(look.OverPicture, "mouse-over");
  const BackgroundMask normalBackground =
      BackgroundOf(normal, options, options.normalTransparentColor);
  const BackgroundMask overBackground = BackgroundOf(over, options, options.overTransparentColor);

  PictureQueue queue(entries.size() * 2);
  std::jthread second;
  if (WorthASecondThread(entries.size() * 2)) second = std::jthread([&queue] { queue.Encode(); });
  try {
    for (std::size_t i = 0; i < entries.size() && !queue.Stopped(); ++i) {
      const std::string number = std::to_string(i);
      for (const bool isOver : {false, true}) {
        PictureJob& job = queue.NextToDraw();
        if (queue.Stopped()) break;
        job.picture = isOver ? over : normal;
        DrawCaption(job.picture, isOver ? look.OverFont : look.NormalFont, entries[i].Caption,
                    look.Align);
        MakeBackgroundTransparent(job.picture, isOver ? overBackground : normalBackground);
        job.path = kodaFolder + (isOver ? "/over_" : "/normal_") + number + ".png";
        queue.Drawn();
      }
    }
  } catch (...) {
    queue.Fail(std::current_exception());
  }
  queue.Encode();
  if (second.joinable()) second.join();
  queue.RethrowFailure();
  return {over.Width(), over.Height()};
}

}  // namespace glintex
