#pragma once
// The four flip and mirror operations of the editor's buttons, in place on a
// whole picture (the effects work reuses them). With W x H the size:
//   FlipTopToBottom  row y becomes old row H - 1 - y
//   FlipLeftToRight  column x becomes old column W - 1 - x
//   MirrorDown       the lower half becomes the reflection of the upper half
//                    (row H - 1 - y := row y); an odd middle row stays
//   MirrorRight      the right half becomes the reflection of the left half
// Cost: one pass over the pixels (half a pass for the mirrors); no allocation.
#include "picture/Bitmap.h"

namespace glintex {

void FlipTopToBottom(Bitmap& picture);
void FlipLeftToRight(Bitmap& picture);
void MirrorDown(Bitmap& picture);
void MirrorRight(Bitmap& picture);

}  // namespace glintex
