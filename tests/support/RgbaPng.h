#pragma once
// A PNG's pixels with their alpha exactly as libpng decodes them, as a
// browser gets them (the program's own reader composites alpha over white):
// every pixel expanded to 8-bit red, green, blue, alpha (palette entries
// looked up, tRNS applied, 255 where the file has no alpha), and the
// header's colour type and bit depth.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/AtomicFile.h"

namespace glintex::testing {

struct RgbaPng {
  int width = 0;
  int height = 0;
  int colorType = 0;
  int bitDepth = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) * 4;
  }
  std::uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

namespace rgba_png_detail {

struct Reading {
  std::string_view data;
  std::size_t pos = 0;
};

inline void Take(png_structp png, png_bytep dest, std::size_t n) {
  auto* r = static_cast<Reading*>(png_get_io_ptr(png));
  if (r->data.size() - r->pos < n) png_error(png, "truncated");
  std::copy_n(r->data.data() + r->pos, n, reinterpret_cast<char*>(dest));
  r->pos += n;
}

// libpng reports errors by longjmp: no object with a destructor lives here.
inline bool Read(png_structp png, png_infop info, RgbaPng* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->colorType = png_get_color_type(png, info);
  out->bitDepth = png_get_bit_depth(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(out->width) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row size");
  out->rgba.resize(stride * static_cast<std::size_t>(out->height));
  for (int y = 0; y < out->height; ++y) {
    png_read_row(png, out->rgba.data() + stride * static_cast<std::size_t>(y), nullptr);
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace rgba_png_detail

inline RgbaPng ReadRgba(std::string_view data) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  rgba_png_detail::Reading reading{data};
  png_set_read_fn(png, &reading, rgba_png_detail::Take);
  RgbaPng out;
  const bool ok = rgba_png_detail::Read(png, info, &out);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) throw std::runtime_error("libpng could not read the PNG");
  return out;
}

inline RgbaPng ReadRgbaFile(const std::filesystem::path& file) { return ReadRgba(ReadWholeFile(file)); }

}  // namespace glintex::testing
