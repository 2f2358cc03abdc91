#pragma once
// Nearest-pixel copy of one rectangle of a picture into a rectangle of
// another, shared by Draw, StretchDraw, CopyRect and StretchToSize.
//
// Sampling: destination pixel i of a run of D pixels takes source pixel
// floor((2i + 1) * S / (2D)) of the S source pixels, the source pixel under
// the destination pixel's centre. Equal sizes copy one to one, and an
// enlargement followed by the reduction back gives the original exactly
// (the editor's commit step relies on this). Colours are never mixed.
//
// Destination pixels outside the target, and those whose sample falls outside
// the source, are left alone. Rectangles with no area draw nothing. Target
// and source may be the same picture. Cost: O(written pixels).
#include <cstdint>

#include "picture/Bitmap.h"

namespace glintex {

struct PixelBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

// With `skipTransparent`, source pixels of source.TransparentColor() are not drawn.
void BlitNearest(Bitmap& target, const PixelBox& dest, const Bitmap& source,
                 const PixelBox& from, bool skipTransparent);

}  // namespace glintex
