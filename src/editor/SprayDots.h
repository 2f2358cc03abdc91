#pragma once
// The spray tool's step: 101 dots around (x, y) in one colour. For each dot
// an angle (a draw in [0, 1) times 2 pi) and a distance (a draw times
// `radius`), both held as single-precision floats, place the dot at
// (x + Round(cos(angle) x distance), y + Round(sin(angle) x distance)),
// rounded half to even. The distance is uniform, so the dots gather toward
// the centre. Dots outside the picture are dropped. Two draws per dot, angle
// first, so a seeded source repeats a spray exactly.
#include "base/RandomSource.h"
#include "picture/Bitmap.h"
#include "picture/Canvas.h"

namespace glintex {

inline constexpr int kSprayDotCount = 101;

// A draw in [0, 1) with 32 bits of resolution.
double RandomFraction(RandomSource& random);

void SprayDots(Bitmap& canvas, int x, int y, int radius, Color color, RandomSource& random);

// The pixels SprayDots may touch: the square of `radius` + 1 around (x, y).
Rect SprayArea(int x, int y, int radius);

}  // namespace glintex
