#pragma once
// Writes pictures as small PNG files. The encoder tries the picture's colour
// forms (8-bit truecolour, or RGBA with an alpha plane; a palette of 1 to 8
// bits when the picture has at most 256 distinct colours) with several
// ways of filtering the rows, and keeps the one that compresses smallest.
// Decoded, every form gives the same pixels, alpha and transparent colour.
// One encoder serves many pictures one after another, so the compressors and
// buffers are made once; use one encoder per thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/PngFilter.h"
#include "picture/PngPalette.h"

namespace glintex {

enum class PngEffort : std::uint8_t {
  // Every form and filter strategy is compressed at a fast level, and the
  // smallest of each form once more at libdeflate's strongest (and slowest)
  // level, 12. For single pictures: milliseconds each.
  Smallest,
  // One filtering, chosen by a size estimate, compressed once at a fast
  // level; a palette only where it clearly pays. For many pictures at once,
  // where time counts: tens of microseconds for a button.
  Quick,
  // Quick's choice of form and filtering, compressed once at the strongest
  // level: within a few per cent of Smallest for a quarter of its time,
  // about half a millisecond for a button.
  Strong,
};

struct PngEncoderOptions {
  PngEffort effort = PngEffort::Smallest;
  // When set, the only filter strategy tried (for tests and measurements).
  std::optional<PngFilterStrategy> strategy;
  // Whether a palette may be written when the colours fit one.
  bool palette = true;
};

class PngEncoder {
 public:
  explicit PngEncoder(PngEncoderOptions options = {});
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Replaces `out` with the PNG file of `picture`. `alpha` is empty, or one
  // byte per pixel, row by row, 255 opaque: then it is written as the
  // picture's alpha (RGBA, or a palette with alpha values), in place of a
  // transparent colour; an alpha plane that is 255 everywhere is left out.
  // Throws PictureError for an empty picture, an alpha plane of the wrong
  // size or a failure of the compressor.
  void Encode(const Bitmap& picture, std::string& out, std::span<const std::uint8_t> alpha = {});

 private:
  struct Compressors;
  // One colour form of the picture, unfiltered.
  struct Form {
    const std::uint8_t* rows = nullptr;
    std::size_t rowBytes = 0;
    int bytesPerPixel = 3;
    int colorType = 2;
    int bitDepth = 8;
    std::size_t chunkBytes = 0;  // what its PLTE and tRNS chunks add
  };
  // The best filtering of one form so far, and its compressed data.
  struct Candidate {
    Form form;
    std::vector<std::uint8_t> filtered;
    std::vector<std::uint8_t> compressed;  // the first `dataBytes` count
    std::size_t dataBytes = 0;
    std::size_t FileBytes() const { return dataBytes + form.chunkBytes; }
  };

  struct QuickChoice {
    PngFilterStrategy strategy;
    double bytes;  // estimated, chunks included
  };

  QuickChoice ChooseQuickFiltering(const Form& form, int height);
  bool TryPalette(const Bitmap& picture, std::span<const std::uint8_t> alpha, Form& form);
  // Compresses `form` filtered by each of `strategies` and keeps the
  // smallest in `best`.
  void TryForm(const Form& form, int height, std::span<const PngFilterStrategy> strategies, Candidate& best);
  void WriteFile(const Bitmap& picture, const Candidate& chosen, bool transparentColour,
                 std::string& out) const;

  PngEncoderOptions options_;
  std::unique_ptr<Compressors> compressors_;
  PngRowFilterer filterer_;
  PngPaletteBuilder palette_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> filtered_;
  std::vector<std::uint8_t> marks_;     // the size estimate's working memory
  std::vector<std::uint8_t> compressed_;
  Candidate truecolour_;
  Candidate indexed_;
};

}  // namespace glintex
