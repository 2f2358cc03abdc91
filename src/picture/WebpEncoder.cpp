#include "picture/WebpEncoder.h"

#include <webp/encode.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "picture/Color.h"
#include "picture/PictureError.h"

namespace glintex {
namespace {

// Every picture is encoded with each setting and the smallest file kept. On
// captioned buttons method 1 gives files up to a third smaller than method
// 0; on picture sheets, whose buttons repeat one background, method 0 (the
// fast one) or method 2 wins, depending on how alike the buttons are.
// Measurements in docs/pictures.md.
struct LosslessSettings {
  int method;
  float quality;
};
constexpr LosslessSettings kSettings[] = {{0, 100.0f}, {1, 75.0f}, {2, 50.0f}};

[[noreturn]] void Fail(std::string_view problem) {
  throw PictureError({}, "WebP could not be encoded (" + std::string(problem) + ")");
}

std::string_view DescribeError(WebPEncodingError code) {
  switch (code) {
    case VP8_ENC_ERROR_OUT_OF_MEMORY:
    case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_ENC_ERROR_NULL_PARAMETER:
      return "missing parameter";
    case VP8_ENC_ERROR_INVALID_CONFIGURATION:
      return "invalid configuration";
    case VP8_ENC_ERROR_BAD_DIMENSION:
      return "bad picture size";
    case VP8_ENC_ERROR_BAD_WRITE:
      return "the output could not be written";
    case VP8_ENC_ERROR_FILE_TOO_BIG:
      return "the file would be larger than 4 GB";
    default:
      return "encoder error";
  }
}

// The ARGB picture libwebp encodes from; its pixel memory is freed on every
// path out.
class ArgbPicture {
 public:
  ArgbPicture(int width, int height) {
    if (!WebPPictureInit(&picture_)) Fail("libwebp version mismatch");
    picture_.use_argb = 1;
    picture_.width = width;
    picture_.height = height;
    if (!WebPPictureAlloc(&picture_)) {
      WebPPictureFree(&picture_);
      Fail("out of memory");
    }
  }
  ~ArgbPicture() { WebPPictureFree(&picture_); }
  ArgbPicture(const ArgbPicture&) = delete;
  ArgbPicture& operator=(const ArgbPicture&) = delete;

  WebPPicture* Get() { return &picture_; }
  std::uint32_t* Row(int y) {
    return picture_.argb + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.argb_stride);
  }

 private:
  WebPPicture picture_{};
};

// The bytes libwebp writes, held in its own buffer until copied out.
class MemoryOutput {
 public:
  MemoryOutput() { WebPMemoryWriterInit(&writer_); }
  ~MemoryOutput() { WebPMemoryWriterClear(&writer_); }
  MemoryOutput(const MemoryOutput&) = delete;
  MemoryOutput& operator=(const MemoryOutput&) = delete;

  // Points `picture`'s output here.
  void Attach(WebPPicture& picture) {
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer_;
  }
  std::string Bytes() const {
    return std::string(reinterpret_cast<const char*>(writer_.mem), writer_.size);
  }

 private:
  WebPMemoryWriter writer_{};
};

// Copies the RGB rows into `out` as 0xAARRGGBB words, the alpha of pixel
// number i (row-major) of colour rgb given by alphaOf(i, rgb). A template, so
// each alpha rule compiles into a plain loop of its own.
template <typename AlphaOf>
void FillArgb(const Bitmap& picture, ArgbPicture& out, AlphaOf alphaOf) {
  const int width = picture.Width();
  std::size_t index = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* source = picture.Row(y);
    std::uint32_t* target = out.Row(y);
    for (int x = 0; x < width; ++x, ++index, source += 3) {
      const std::uint32_t rgb = (std::uint32_t{source[0]} << 16) |
                                (std::uint32_t{source[1]} << 8) | source[2];
      target[x] = (std::uint32_t{alphaOf(index, rgb)} << 24) | rgb;
    }
  }
}

WebPConfig LosslessConfig(const LosslessSettings& settings) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) Fail("libwebp version mismatch");
  config.lossless = 1;
  config.method = settings.method;
  config.quality = settings.quality;
  config.exact = 1;         // keep the colour under clear pixels
  config.thread_level = 0;  // one thread: the export runs its own in parallel
  if (!WebPValidateConfig(&config)) Fail("libwebp refused the lossless settings");
  return config;
}

// libwebp leaves the ARGB pixels untouched, so one picture serves every pass.
std::string EncodeWith(const LosslessSettings& settings, ArgbPicture& argb) {
  const WebPConfig config = LosslessConfig(settings);
  MemoryOutput output;
  output.Attach(*argb.Get());
  if (!WebPEncode(&config, argb.Get())) Fail(DescribeError(argb.Get()->error_code));
  return output.Bytes();
}

}  // namespace

std::string EncodeWebpLossless(const Bitmap& picture, std::span<const std::uint8_t> alpha) {
  if (picture.Empty()) throw PictureError({}, "an empty picture cannot be written as WebP");
  if (picture.Width() > WEBP_MAX_DIMENSION || picture.Height() > WEBP_MAX_DIMENSION) {
    throw PictureError({}, "a picture of " + std::to_string(picture.Width()) + " x " +
                               std::to_string(picture.Height()) +
                               " pixels is too large for WebP (at most " +
                               std::to_string(WEBP_MAX_DIMENSION) + " pixels a side)");
  }
  const std::size_t pixels =
      static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  if (!alpha.empty() && alpha.size() != pixels) {
    throw PictureError({}, "the alpha for WebP has " + std::to_string(alpha.size()) +
                               " bytes; the picture has " + std::to_string(pixels) + " pixels");
  }

  ArgbPicture argb(picture.Width(), picture.Height());
  if (!alpha.empty()) {
    FillArgb(picture, argb, [alpha](std::size_t i, std::uint32_t) { return alpha[i]; });
  } else if (picture.Transparent()) {
    // Color keeps red in the low byte; the ARGB words keep it high.
    const Color key = picture.TransparentColor();
    const std::uint32_t clear = (static_cast<std::uint32_t>(RedOf(key)) << 16) |
                                (static_cast<std::uint32_t>(GreenOf(key)) << 8) |
                                static_cast<std::uint32_t>(BlueOf(key));
    FillArgb(picture, argb, [clear](std::size_t, std::uint32_t rgb) {
      return static_cast<std::uint8_t>(rgb == clear ? 0 : 255);
    });
  } else {
    FillArgb(picture, argb, [](std::size_t, std::uint32_t) { return std::uint8_t{255}; });
  }

  // The first file wins a tie, so the choice is the same on every run.
  std::string smallest;
  for (const LosslessSettings& settings : kSettings) {
    std::string file = EncodeWith(settings, argb);
    if (smallest.empty() || file.size() < smallest.size()) smallest = std::move(file);
  }
  return smallest;
}

}  // namespace glintex
