#pragma once
// Smooth edges for a painted button with rounded corners: how much of each
// pixel the rounded shape covers, and colours for the pixels just outside
// the painted shape that the shape covers in part.
//
// The shape is the rectangle [0, width] x [0, height] whose corners are the
// quarters of the ellipse of the corner box (cornerWidth x cornerHeight
// pixels, clamped to the picture), the same corners the canvas draws pixel
// by pixel. Coverage is exact across a pixel and sampled at 16 heights
// within it. Cost: one pass over the picture; only the corner rows compute.
#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex {

// One byte per pixel, rows top-down: 255 for a pixel the shape covers
// whole, 0 for one it misses, the share in between.
std::vector<std::uint8_t> RoundedRectCoverage(int width, int height, int cornerWidth,
                                              int cornerHeight);

// `inside` marks (one byte a pixel, non-zero) the pixels that hold the
// button's own colours; every other pixel takes the colour of the nearest
// such pixel (steps through four neighbours), so an edge pixel the shape
// covers in part shows the button's edge colour, not the background's.
// Nothing changes when no pixel is inside or the sizes differ.
void ExtendInsideColors(Bitmap& picture, const std::vector<std::uint8_t>& inside);

}  // namespace glintex
