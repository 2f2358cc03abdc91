#pragma once
// "Color Noise" and "Mono Noise", v the effects window's strength 0..10.
// With a = 10·v, a channel c becomes clamp(c + r − a div 2) for r a random
// number below a. Rows go from top to bottom, pixels from left to right.
// v = 0 (a = 0) changes nothing and draws nothing. Cost: one pass; the draws
// of a row are taken with one FillBelow.
#include "base/RandomSource.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

// A fresh r for each channel, drawn for blue, then green, then red.
void ColorNoise(Bitmap& picture, int v, RandomSource& random);

// One r per pixel, added to all three channels.
void MonoNoise(Bitmap& picture, int v, RandomSource& random);

}  // namespace glintex::effects
