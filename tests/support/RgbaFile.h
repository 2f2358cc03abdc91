#pragma once
// A PNG file's pixels with their alpha, as a browser gets them (the
// program's own reader composites alpha over white): libpng's simplified
// reader, every pixel 8-bit red, green, blue, alpha.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace glintex::testing {

struct RgbaFile {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) * 4;
  }
  std::uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

inline RgbaFile ReadRgbaFile(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    throw std::runtime_error("cannot read " + file.string());
  }
  image.format = PNG_FORMAT_RGBA;
  RgbaFile out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + file.string());
  }
  return out;
}

}  // namespace glintex::testing
