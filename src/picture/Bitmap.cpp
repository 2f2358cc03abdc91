#include "picture/Bitmap.h"

#include <stdexcept>
#include <string>

namespace glintex {

void Bitmap::CheckSize(int width, int height) {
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
  data_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  Fill(fill);
}

void Bitmap::Fill(Color c) {
  const auto r = static_cast<std::uint8_t>(RedOf(c));
  const auto g = static_cast<std::uint8_t>(GreenOf(c));
  const auto b = static_cast<std::uint8_t>(BlueOf(c));
  std::uint8_t* p = data_.data();
  std::uint8_t* end = p + data_.size();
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
  if (Empty()) return 0;
  return Pixel(0, height_ - 1);
}

}  // namespace glintex
