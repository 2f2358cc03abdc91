// The one file that talks to libpng. libpng reports errors by longjmp, so
// every call into it runs inside a small function that calls setjmp first and
// holds no object with a destructor; the C++ objects live in the caller's
// frame and are reached through pointers. Callbacks never throw.
#include "picture/PngCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "picture/PictureError.h"
#include "picture/PngChunks.h"
#include "picture/PngEncoder.h"
#include "picture/PngRowConverter.h"

namespace glintex {
namespace {

// Shared with libpng's callbacks; trivially destructible.
struct PngJob {
  const png_byte* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  std::size_t hiddenBegin = 0;  // byte range skipped while reading
  std::size_t hiddenEnd = 0;
  bool truncated = false;
  char message[200] = {};
};

PngJob* JobOf(png_structp png) { return static_cast<PngJob*>(png_get_error_ptr(png)); }

void OnError(png_structp png, png_const_charp text) {
  PngJob* job = JobOf(png);
  std::snprintf(job->message, sizeof job->message, "%s", text ? text : "unknown error");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep dest, std::size_t n) {
  PngJob* job = JobOf(png);
  while (n > 0) {
    if (job->pos == job->hiddenBegin && job->hiddenEnd > job->hiddenBegin) job->pos = job->hiddenEnd;
    const std::size_t end = job->pos < job->hiddenBegin ? job->hiddenBegin : job->size;
    if (job->pos >= end) {
      job->truncated = true;
      png_error(png, "truncated");
    }
    const std::size_t take = end - job->pos < n ? end - job->pos : n;
    std::memcpy(dest, job->data + job->pos, take);
    job->pos += take;
    dest += take;
    n -= take;
  }
}

// Owns the libpng structures of one read.
class PngHandle {
 public:
  explicit PngHandle(PngJob* job) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) throw std::bad_alloc();
  }
  ~PngHandle() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngHandle(const PngHandle&) = delete;
  PngHandle& operator=(const PngHandle&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// Reads the chunks up to the image data and fills `color`; sets up
// de-interlacing. Returns false after a libpng error.
bool ReadPngInfo(png_structp png, png_infop info, PngColorInfo* color, int* passes,
                 std::size_t* rowBytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, Bitmap::kMaxSide, Bitmap::kMaxSide);
  png_set_benign_errors(png, 1);
  png_read_info(png, info);

  png_colorp palette = nullptr;
  int paletteCount = 0;
  if (png_get_PLTE(png, info, &palette, &paletteCount) && palette) {
    color->paletteCount = paletteCount < 256 ? paletteCount : 256;
    for (int i = 0; i < color->paletteCount; ++i) {
      color->palette[i * 3] = palette[i].red;
      color->palette[i * 3 + 1] = palette[i].green;
      color->palette[i * 3 + 2] = palette[i].blue;
    }
  }
  png_bytep alpha = nullptr;
  int alphaCount = 0;
  png_color_16p sample = nullptr;
  if (png_get_tRNS(png, info, &alpha, &alphaCount, &sample)) {
    if (color->header.colorType == PNG_COLOR_TYPE_PALETTE && alpha) {
      color->paletteAlphaCount = alphaCount < 256 ? alphaCount : 256;
      std::memcpy(color->paletteAlpha.data(), alpha, static_cast<std::size_t>(color->paletteAlphaCount));
    } else if (sample) {
      color->hasTransparentSample = true;
      color->gray = sample->gray;
      color->red = sample->red;
      color->green = sample->green;
      color->blue = sample->blue;
    }
  }
  *passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  *rowBytes = png_get_rowbytes(png, info);
  return true;
}

// Reads the rows of a non-interlaced picture one at a time through `row`.
bool ReadPngRowByRow(png_structp png, png_bytep row, const PngRowConverter* convert, Bitmap* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < out->Height(); ++y) {
    png_read_row(png, row, nullptr);
    convert->Convert(row, out->Row(y));
  }
  return true;
}

// Reads an interlaced picture pass by pass through `row`. libpng puts each
// pass's pixels of a row at their final columns and leaves the others alone,
// so converting the row and keeping only that pass's columns builds the
// picture in `out` without a buffer of the whole raw image (up to eight bytes
// a pixel). `rgb` holds one converted row.
bool ReadPngPasses(png_structp png, int passes, png_bytep row, std::uint8_t* rgb,
                   const PngRowConverter* convert, Bitmap* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int width = out->Width();
  for (int pass = 0; pass < passes; ++pass) {
    const int firstColumn = PNG_PASS_START_COL(pass);
    const int step = PNG_PASS_COL_OFFSET(pass);
    for (int y = 0; y < out->Height(); ++y) {
      png_read_row(png, row, nullptr);
      if (!PNG_ROW_IN_INTERLACE_PASS(y, pass) || firstColumn >= width) continue;
      convert->Convert(row, rgb);
      std::uint8_t* dst = out->Row(y);
      for (int x = firstColumn; x < width; x += step) std::memcpy(dst + x * 3, rgb + x * 3, 3);
    }
  }
  return true;
}

[[noreturn]] void ThrowReadError(const PngJob& job, std::string_view source) {
  if (job.truncated) throw PictureError(source, "PNG data is truncated");
  throw PictureError(source, std::string("PNG data is damaged (") + job.message + ")");
}

}  // namespace

Bitmap DecodePng(std::string_view bytes, std::string_view source) {
  const PngLayout layout = ScanPngChunks(bytes, source);
  PngJob job;
  job.data = reinterpret_cast<const png_byte*>(bytes.data());
  job.size = bytes.size();
  job.hiddenBegin = layout.hiddenBegin;
  job.hiddenEnd = layout.hiddenEnd;
  PngHandle handle(&job);
  png_set_read_fn(handle.png(), &job, ReadBytes);

  PngColorInfo color;
  color.header = layout.header;
  int passes = 1;
  std::size_t rowBytes = 0;
  if (!ReadPngInfo(handle.png(), handle.info(), &color, &passes, &rowBytes)) ThrowReadError(job, source);

  const PngHeader& h = layout.header;
  const int channels = h.colorType == 2 ? 3 : h.colorType == 4 ? 2 : h.colorType == 6 ? 4 : 1;
  const std::size_t expectedRowBytes =
      (static_cast<std::size_t>(h.size.width) * channels * h.bitDepth + 7) / 8;
  if (png_get_image_width(handle.png(), handle.info()) != static_cast<png_uint_32>(h.size.width) ||
      png_get_image_height(handle.png(), handle.info()) != static_cast<png_uint_32>(h.size.height) ||
      rowBytes != expectedRowBytes) {
    throw PictureError(source, "PNG header could not be read consistently");
  }

  const PngRowConverter convert(color);
  Bitmap out(h.size.width, h.size.height);
  if (passes == 1) {
    std::vector<png_byte> row(rowBytes);
    if (!ReadPngRowByRow(handle.png(), row.data(), &convert, &out)) ThrowReadError(job, source);
  } else {
    std::vector<png_byte> row(rowBytes);
    std::vector<std::uint8_t> rgb(out.Stride());
    if (!ReadPngPasses(handle.png(), passes, row.data(), rgb.data(), &convert, &out)) {
      ThrowReadError(job, source);
    }
  }

  if (auto c = convert.TransparentColor()) {
    out.SetTransparentColor(*c);
  } else if (layout.byteTransparentColor) {
    out.SetTransparentColor(*layout.byteTransparentColor);
  }
  return out;
}

std::string EncodePng(const Bitmap& picture, std::span<const std::uint8_t> alpha) {
  std::string out;
  PngEncoder().Encode(picture, out, alpha);
  return out;
}

}  // namespace glintex
