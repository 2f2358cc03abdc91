#pragma once
// "Anti Alias", "Split Blur" and "Gaussian Blur". All three work in place,
// rows from top to bottom and left to right, so that a pixel reads the
// already changed pixels above it and to its left. Cost: one pass each
// (Gaussian Blur v + 1 passes).
#include "picture/Bitmap.h"

namespace glintex::effects {

// Rows 1..H − 2, columns 1..W − 2: each channel := (up + down + left + right)
// shifted right by 2; the outermost one-pixel frame stays as it was.
void AntiAlias(Bitmap& picture);

// Distance v (v = 0 changes nothing): each channel of (x, y) := the sum of
// that channel over (xl, yu), (xl, yd), (xr, yu), (xr, yd), shifted right
// by 2, where xl = x − v (x when negative), xr = x + v (W − x when x + v ≥ W),
// yu = y − v (y when negative), yd = y + v (H − y when y + v ≥ H). When the
// picture is not wider or higher than v those rules can name column W or
// row H; such an index is limited to W − 1 or H − 1.
void SplitBlur(Bitmap& picture, int v);

// Split Blur with distance 3, run v + 1 times (once when v = 0).
void GaussianBlur(Bitmap& picture, int v);

}  // namespace glintex::effects
