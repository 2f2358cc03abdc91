#pragma once
// The editor's flip and mirror buttons. W and H are the picture's size.
// Cost: one pass over the picture (the mirrors over half of it).
#include "picture/Bitmap.h"

namespace glintex::effects {

// Row y becomes old row H − 1 − y.
void FlipTopToBottom(Bitmap& picture);
// Column x becomes old column W − 1 − x.
void FlipLeftToRight(Bitmap& picture);
// For y = 0 .. H div 2, row H − 1 − y := row y: the lower half becomes the
// mirror image of the upper half; an odd middle row stays as it was.
void MirrorDown(Bitmap& picture);
// For x = 0 .. W div 2, column W − 1 − x := column x: the right half becomes
// the mirror image of the left half.
void MirrorRight(Bitmap& picture);

}  // namespace glintex::effects
