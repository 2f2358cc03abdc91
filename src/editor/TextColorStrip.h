#pragma once
// The Text dialog's colour strip (colorStrip): the hues from red at the left
// through yellow, green, cyan, blue and magenta back to red at the right;
// each column is white at the top edge, the full hue in the middle row and
// black at the bottom edge.
#include "picture/Bitmap.h"

namespace glintex {

inline constexpr int kColorStripWidth = 190;
inline constexpr int kColorStripHeight = 35;

// The strip at the given size (both at least 2).
Bitmap MakeColorStrip(int width = kColorStripWidth, int height = kColorStripHeight);

}  // namespace glintex
