#pragma once
// One undo snapshot held losslessly in little memory. Each row is stored as
// "as above" when it equals the row above (the editor's enlarged pictures
// repeat every row about 4.5 times), else as a string of operations:
//   copy N pixels from the row above   (a stroke changes a short span)
//   a run of N pixels of one colour    (enlarged pixels come in runs)
//   N literal pixels
// each op one control byte (kind, N up to 64) plus the colour or pixels, or
// as the raw row when the operations would not save an eighth of it. Noise
// so costs one byte a row more than raw. Packing and unpacking are one plain
// pass over the pixels with no allocation but the packed bytes themselves.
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
