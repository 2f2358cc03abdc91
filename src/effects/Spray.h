#pragma once
// "Spray" with radius v: columns from left to right and, within a column,
// rows from top to bottom, r := random below v; sx := x + r − (random below 2r);
// sy := y + r − (random below 2r); when (sx, sy) lies inside the picture,
// pixel (x, y) takes the present colour of (sx, sy), which may already have
// been sprayed. Three draws per pixel in that order (a draw below 0 gives 0),
// so a seeded source repeats a run exactly. v = 0 changes nothing and draws
// nothing. Cost: one pass; the draws of a column are taken with one
// FillBelowGroups.
#include "base/RandomSource.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

void Spray(Bitmap& picture, int v, RandomSource& random);

}  // namespace glintex::effects
