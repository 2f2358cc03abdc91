#include "picture/PngEncoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <utility>

#include "picture/PictureError.h"
#include "picture/PngChunkWriter.h"
#include "picture/PngSizeEstimate.h"

namespace glintex {
namespace {

using U8 = std::uint8_t;

// Quick compresses at libdeflate's default level: on 100 x 25 buttons about
// 30 us a picture, and 5 % smaller than level 2 for a quarter more time.
// Smallest ranks its candidates at the same level before it compresses the
// winner of each colour form again at the strongest: the default level ranks
// them almost as the strongest does, at a small fraction of its time.
// Sharing the level means Smallest is never larger than any one way Quick has.
constexpr int kQuickLevel = 6;
constexpr int kStrongestLevel = 12;

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, FreeCompressor>;

Compressor MakeCompressor(int level) {
  Compressor c(libdeflate_alloc_compressor(level));
  if (!c) throw PictureError({}, "PNG could not be encoded (no compressor)");
  return c;
}

// Compresses `in` as a zlib stream into `out`, which keeps its largest size
// so that it is not filled again per picture; returns the bytes written.
std::size_t Compress(libdeflate_compressor* c, const std::vector<U8>& in, std::vector<U8>& out) {
  const std::size_t bound = libdeflate_zlib_compress_bound(c, in.size());
  if (out.size() < bound) out.resize(bound);
  const std::size_t written = libdeflate_zlib_compress(c, in.data(), in.size(), out.data(), out.size());
  if (written == 0) throw PictureError({}, "PNG could not be encoded (compressor failed)");
  return written;
}

// Smallest tries every strategy on each colour form.
std::span<const PngFilterStrategy> StrategiesFor(const PngEncoderOptions& options) {
  if (options.strategy) return {&*options.strategy, 1};
  return kAllPngFilterStrategies;
}

bool AllOpaque(std::span<const U8> alpha) {
  return std::all_of(alpha.begin(), alpha.end(), [](U8 a) { return a == 255; });
}

// Quick considers a palette only where it may pay for itself: measured on
// button pictures, a palette form wins when the picture has at least 40
// pixels per colour and loses below 25, where the PLTE chunk outweighs the
// saving of one byte per pixel against three. Stopping the count early also
// keeps the look at the colours cheap.
constexpr std::size_t kQuickPixelsPerColour = 32;

}  // namespace

struct PngEncoder::Compressors {
  Compressor trial;
  Compressor strongest;  // Smallest only
};

PngEncoder::PngEncoder(PngEncoderOptions options)
    : options_(options), compressors_(std::make_unique<Compressors>()) {
  compressors_->trial = MakeCompressor(kQuickLevel);
  if (options_.effort != PngEffort::Quick) compressors_->strongest = MakeCompressor(kStrongestLevel);
}

PngEncoder::~PngEncoder() = default;

// Quick's filtering of a form: None, which wins on flat rows, captions and
// palettes; or the per-row minimum sum for truecolour rows that read smaller
// with their left neighbours subtracted (horizontal and diagonal gradients),
// as the size estimate of None and Sub judges. The estimate, with the form's
// chunks, also decides between truecolour and a palette.
PngEncoder::QuickChoice PngEncoder::ChooseQuickFiltering(const Form& form, int height) {
  const std::size_t stride = form.rowBytes + 1;
  filterer_.Filter(PngFilterStrategy::None, form.rows, form.rowBytes, height, form.bytesPerPixel, filtered_);
  const double none = EstimateDeflatedBytes(filtered_, stride, form.bytesPerPixel, marks_);
  if (form.colorType == 3) return {PngFilterStrategy::None, none + static_cast<double>(form.chunkBytes)};
  filterer_.Filter(PngFilterStrategy::Sub, form.rows, form.rowBytes, height, form.bytesPerPixel, filtered_);
  const double sub = EstimateDeflatedBytes(filtered_, stride, form.bytesPerPixel, marks_);
  return sub < none ? QuickChoice{PngFilterStrategy::MinimumSum, sub + static_cast<double>(form.chunkBytes)}
                    : QuickChoice{PngFilterStrategy::None, none + static_cast<double>(form.chunkBytes)};
}

void PngEncoder::TryForm(const Form& form, int height, std::span<const PngFilterStrategy> strategies,
                         Candidate& best) {
  // A lone strategy is compressed once, at the final level.
  libdeflate_compressor* compressor =
      strategies.size() == 1 && compressors_->strongest ? compressors_->strongest.get() : compressors_->trial.get();
  best.dataBytes = 0;
  for (const PngFilterStrategy strategy : strategies) {
    filterer_.Filter(strategy, form.rows, form.rowBytes, height, form.bytesPerPixel, filtered_);
    const std::size_t size = Compress(compressor, filtered_, compressed_);
    if (best.dataBytes == 0 || size < best.dataBytes) {
      best.form = form;
      best.dataBytes = size;
      std::swap(filtered_, best.filtered);
      std::swap(compressed_, best.compressed);
    }
  }
  if (strategies.size() > 1 && compressors_->strongest) {
    const std::size_t size = Compress(compressors_->strongest.get(), best.filtered, compressed_);
    if (size < best.dataBytes) {
      best.dataBytes = size;
      std::swap(compressed_, best.compressed);
    }
  }
}

bool PngEncoder::TryPalette(const Bitmap& picture, std::span<const U8> alpha, Form& form) {
  if (!options_.palette) return false;
  const std::size_t pixels = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  const int most = options_.effort == PngEffort::Smallest
                       ? 256
                       : static_cast<int>(std::min<std::size_t>(256, pixels / kQuickPixelsPerColour));
  if (most < 1 || !palette_.Build(picture, alpha, most)) return false;
  const PngPalette& p = palette_.Palette();
  form.rows = palette_.Rows();
  form.rowBytes = palette_.RowBytes();
  form.bytesPerPixel = 1;
  form.colorType = 3;
  form.bitDepth = p.bitDepth;
  form.chunkBytes = 12 + static_cast<std::size_t>(p.count) * 3 +
                    (p.translucentCount > 0 ? 12 + static_cast<std::size_t>(p.translucentCount) : 0);
  return true;
}

void PngEncoder::Encode(const Bitmap& picture, std::string& out, std::span<const U8> alpha) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as PNG");
  const int width = picture.Width();
  const int height = picture.Height();
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (!alpha.empty() && alpha.size() != pixels) {
    throw PictureError({}, "the alpha plane does not match the picture's size");
  }
  if (AllOpaque(alpha)) alpha = {};
  const bool transparentColour = alpha.empty() && picture.Transparent();

  Form truecolour;
  if (alpha.empty()) {
    truecolour.rows = picture.Data();
    truecolour.rowBytes = picture.Stride();
    truecolour.chunkBytes = transparentColour ? 12 + 6 : 0;
  } else {
    rgba_.resize(pixels * 4);
    const U8* rgb = picture.Data();
    for (std::size_t i = 0; i < pixels; ++i) {
      rgba_[i * 4] = rgb[i * 3];
      rgba_[i * 4 + 1] = rgb[i * 3 + 1];
      rgba_[i * 4 + 2] = rgb[i * 3 + 2];
      rgba_[i * 4 + 3] = alpha[i];
    }
    truecolour.rows = rgba_.data();
    truecolour.rowBytes = static_cast<std::size_t>(width) * 4;
    truecolour.bytesPerPixel = 4;
    truecolour.colorType = 6;
  }
  Form indexed;
  const bool hasPalette = TryPalette(picture, alpha, indexed);

  if (options_.effort == PngEffort::Smallest) {
    TryForm(truecolour, height, StrategiesFor(options_), truecolour_);
    if (hasPalette) TryForm(indexed, height, StrategiesFor(options_), indexed_);
    const bool paletteWins = hasPalette && indexed_.FileBytes() < truecolour_.FileBytes();
    WriteFile(picture, paletteWins ? indexed_ : truecolour_, transparentColour, out);
    return;
  }

  // Quick and Strong: one form, one filtering, one compression (Strong's at
  // the strongest level: a lone strategy is compressed with `strongest`).
  const Form* form = hasPalette ? &indexed : &truecolour;
  PngFilterStrategy strategy = options_.strategy.value_or(PngFilterStrategy::None);
  if (!options_.strategy) {
    const QuickChoice rgb = ChooseQuickFiltering(truecolour, height);
    form = &truecolour;
    strategy = rgb.strategy;
    if (hasPalette && ChooseQuickFiltering(indexed, height).bytes < rgb.bytes) {
      form = &indexed;
      strategy = PngFilterStrategy::None;
    }
  }
  Candidate& chosen = form == &indexed ? indexed_ : truecolour_;
  TryForm(*form, height, {&strategy, 1}, chosen);
  WriteFile(picture, chosen, transparentColour, out);
}

void PngEncoder::WriteFile(const Bitmap& picture, const Candidate& chosen, bool transparentColour,
                           std::string& out) const {
  const Form& form = chosen.form;
  out.clear();
  out.reserve(8 + 25 + chosen.FileBytes() + 12 + 12 + 18);
  AppendPngSignature(out);
  std::size_t chunk = BeginPngChunk(out, "IHDR");
  AppendBe32(out, static_cast<std::uint32_t>(picture.Width()));
  AppendBe32(out, static_cast<std::uint32_t>(picture.Height()));
  // Bit depth and colour type; deflate, the standard filters, no interlacing.
  out.append({static_cast<char>(form.bitDepth), static_cast<char>(form.colorType), '\0', '\0', '\0'});
  EndPngChunk(out, chunk);

  if (form.colorType == 3) {
    const PngPalette& p = palette_.Palette();
    chunk = BeginPngChunk(out, "PLTE");
    out.append(reinterpret_cast<const char*>(p.colors.data()), static_cast<std::size_t>(p.count) * 3);
    EndPngChunk(out, chunk);
    if (p.translucentCount > 0) {
      chunk = BeginPngChunk(out, "tRNS");
      out.append(reinterpret_cast<const char*>(p.alpha.data()), static_cast<std::size_t>(p.translucentCount));
      EndPngChunk(out, chunk);
    }
  } else if (transparentColour) {
    // The transparent colour as three 16-bit samples.
    const Color c = picture.TransparentColor();
    chunk = BeginPngChunk(out, "tRNS");
    out.append({'\0', static_cast<char>(RedOf(c)), '\0', static_cast<char>(GreenOf(c)), '\0',
                static_cast<char>(BlueOf(c))});
    EndPngChunk(out, chunk);
  }

  chunk = BeginPngChunk(out, "IDAT");
  out.append(reinterpret_cast<const char*>(chosen.compressed.data()), chosen.dataBytes);
  EndPngChunk(out, chunk);
  chunk = BeginPngChunk(out, "IEND");
  EndPngChunk(out, chunk);
}

}  // namespace glintex
