/*
 * Implements the pixel buffer. Resize, which the constructor also uses, and FromPixels check the
 * size before setting it and the bytes. Single-pixel access is bounds-checked on top of the
 * unchecked Row pointers.
 */
#include "picture/Bitmap.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace glintex {

void Bitmap::CheckSize(int width, int height) {
  // Zero is allowed and gives an empty picture. The cap keeps the buffer at most 16384 * 16384 * 3
  // bytes.
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("picture size " + std::to_string(width) + " x " +
                                std::to_string(height) + " is out of range");
  }
}

Bitmap::Bitmap(int width, int height, Color fill) { Resize(width, height, fill); }

void Bitmap::Resize(int width, int height, Color fill) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  // A grey fill (white, black) is one byte repeated: write the memory once.
  const auto r = static_cast<std::uint8_t>(RedOf(fill));
  // White has equal red, green and blue, so assign writes 255 into every byte. Any other fill is
  // first zeroed and then passed through Fill.
  const bool grey = r == GreenOf(fill) && r == BlueOf(fill);
  data_.assign(bytes, grey ? r : 0);
  if (!grey) Fill(fill);
}

Bitmap Bitmap::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  CheckSize(width, height);
  // A 2 x 2 picture needs exactly 12 bytes, because rows carry no padding.
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::invalid_argument("pixel bytes do not match the picture size");
  }
  Bitmap out;
  out.width_ = width;
  out.height_ = height;
  out.data_ = std::move(pixels);
  return out;
}

void Bitmap::Fill(Color c) {
  const auto r = static_cast<std::uint8_t>(RedOf(c));
  const auto g = static_cast<std::uint8_t>(GreenOf(c));
  const auto b = static_cast<std::uint8_t>(BlueOf(c));
  std::uint8_t* p = data_.data();
  std::uint8_t* end = p + data_.size();
  // The buffer length is width * height * 3, so stepping by 3 lands exactly on end.
  for (; p != end; p += 3) {
    p[0] = r;
    p[1] = g;
    p[2] = b;
  }
}

Color Bitmap::Pixel(int x, int y) const {
  if (!Contains(x, y)) return kNoColor;
  const std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 3;
  return MakeColor(p[0], p[1], p[2]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (!Contains(x, y)) return;
  std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 3;
  p[0] = static_cast<std::uint8_t>(RedOf(c));
  p[1] = static_cast<std::uint8_t>(GreenOf(c));
  p[2] = static_cast<std::uint8_t>(BlueOf(c));
}

Color Bitmap::TransparentColor() const {
  if (fixedTransparent_) return *fixedTransparent_;
  // With no fixed colour, an empty picture gives 0, and any other picture gives its bottom-left
  // pixel, row height - 1.
  if (Empty()) return 0;
  return Pixel(0, height_ - 1);
}

}  // namespace glintex
