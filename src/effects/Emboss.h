#pragma once
// "Emboss": for rows 0..H − 2 and columns 0..W − 4, each channel :=
// (c(x, y) + 255 − c(x + 3, y + 1)) shifted right by 1. In place, rows from
// the top: the pixel read below and to the right is not yet changed. The last
// row and the last three columns stay as they were. Cost: one pass.
#include "picture/Bitmap.h"

namespace glintex::effects {

void Emboss(Bitmap& picture);

}  // namespace glintex::effects
