#pragma once
// A 24-bit RGB picture, rows top-down, three bytes per pixel in the order
// red, green, blue, no padding. A picture may be marked transparent: drawing
// it onto another then skips the pixels of its transparent colour, which is
// the fixed colour when one is set and otherwise the bottom-left pixel's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/Color.h"

namespace glintex {

class Bitmap {
 public:
  // Largest width or height any reader or operation accepts.
  static constexpr int kMaxSide = 16384;

  Bitmap() = default;
  // Throws std::invalid_argument for negative sizes or sides above kMaxSide.
  Bitmap(int width, int height, Color fill = 0xFFFFFF);
  // Takes rows already decoded, width * height * 3 bytes in the layout above.
  // Throws like the constructor, and for a byte count that does not match.
  static Bitmap FromPixels(int width, int height, std::vector<std::uint8_t> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // Checked single-pixel access: outside the picture Pixel gives kNoColor and
  // SetPixel does nothing.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Unchecked row access for pixel loops.
  std::uint8_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* Row(int y) const {
    return data_.data() + static_cast<std::size_t>(y) * Stride();
  }
  std::size_t Stride() const { return static_cast<std::size_t>(width_) * 3; }
  std::uint8_t* Data() { return data_.data(); }
  const std::uint8_t* Data() const { return data_.data(); }

  // Changes the size; the content is undefined afterwards except that pixels
  // are filled with `fill`. Throws like the constructor.
  void Resize(int width, int height, Color fill = 0xFFFFFF);
  void Fill(Color c);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }
  // Marks the picture transparent with a fixed colour.
  void SetTransparentColor(Color c) {
    transparent_ = true;
    fixedTransparent_ = c & 0xFFFFFF;
  }
  // Back to the default: the bottom-left pixel's colour.
  void ClearFixedTransparentColor() { fixedTransparent_.reset(); }
  bool HasFixedTransparentColor() const { return fixedTransparent_.has_value(); }
  // The colour skipped when the picture is drawn transparently.
  Color TransparentColor() const;

  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.data_ == b.data_;
  }

 private:
  static void CheckSize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> data_;
  bool transparent_ = false;
  std::optional<Color> fixedTransparent_;
};

}  // namespace glintex
