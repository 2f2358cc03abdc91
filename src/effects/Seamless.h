#pragma once
// "Seamless" with depth v: the bottom and right edges fade into copies of the
// top and left edges, so that the picture can be tiled. v = 0 changes nothing.
//
// With the weight w(k) = 1 − k / v (double) a blend of pixel P toward pixel Q
// sets each channel of P to (1 − w)·P + w·Q rounded to the nearest integer,
// halves to even.
//  1. For k = 0..v: row H − 1 − k, columns k..W − 1 − k, is blended toward
//     the same columns of row k with w(k); then for i = 0..k the pixel in
//     column W − 1 − i of row k and of row H − 1 − k is blended toward
//     column i of the same row with w(i).
//  2. For rows v..H − 1 − v and i = 0..v: column W − 1 − i is blended toward
//     column i with w(i).
// When the bands overlap (2v + 1 larger than W or H) the steps run as
// written over the rows and columns that exist: a k or i that would name a
// row or column outside the picture is skipped, and when row k and row
// H − 1 − k are the same row its right end is blended once.
// Cost: O(v·(W + H)) pixels.
#include "picture/Bitmap.h"

namespace glintex::effects {

void Seamless(Bitmap& picture, int v);

}  // namespace glintex::effects
