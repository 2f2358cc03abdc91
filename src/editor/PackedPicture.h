#pragma once
// One undo snapshot held losslessly in little memory. Each row is stored as
// one of three forms, chosen while packing:
//   - a reference to the row above, when the two are equal (the editor's
//     enlarged pictures repeat every row about 4.5 times);
//   - runs of equal pixels, (length - 1, red, green, blue) with lengths up to
//     256, when that takes at most 3/4 of the raw row (enlarged pixels come
//     in runs of about 4.5);
//   - the raw row otherwise, so noise costs one byte a row more than raw.
// Packing and unpacking are one plain pass over the pixels with no
// allocation but the packed bytes themselves.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex {

class PackedPicture {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return !filled_; }

  // Replaces the content by `picture`. `scratch` is a work buffer the caller
  // keeps between calls so that repeated packing does not reallocate it.
  void Pack(const Bitmap& picture, std::vector<std::uint8_t>& scratch);
  // Gives `out` the packed picture's size and pixels. Does nothing and
  // returns false while nothing was packed.
  bool Unpack(Bitmap& out) const;

  // Bytes held on the heap.
  std::size_t MemoryBytes() const { return bytes_.capacity(); }

 private:
  int width_ = 0;
  int height_ = 0;
  bool filled_ = false;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace glintex
