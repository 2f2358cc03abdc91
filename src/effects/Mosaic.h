#pragma once
// "Mosaic" with block size v: from the top-left corner the picture is cut
// into v × v blocks (those at the right and bottom edges may be narrower or
// lower) and every pixel takes the colour of its block's top-left pixel.
// v = 0 and v = 1 change nothing. Cost: one pass.
#include "picture/Bitmap.h"

namespace glintex::effects {

void Mosaic(Bitmap& picture, int v);

}  // namespace glintex::effects
