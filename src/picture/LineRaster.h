#pragma once
// Raster rules of the canvas's straight lines.
//
// A thin line (pen width 0 or 1) steps one pixel at a time along its longer
// axis from `from` up to but excluding `to`; the other coordinate is the
// ideal one rounded to the nearest pixel, exact halves rounded toward `from`.
// A dashed thin line draws 18 pixels and skips 6, counted from `from`; a
// dashed pen wider than one pixel draws solid, as the classic GDI's CreatePen
// does.
//
// A wide line stamps a round pen tip of the pen's width on every pixel of the
// thin line from `from` to `to`, both ends included (round caps), and writes
// the union once. The tip of width w covers the pixels whose centres lie
// closer than w/2 to its centre; for odd widths the centre is the pixel's
// centre, for even widths its top-left corner, so a level line of width w is
// exactly w rows thick. A line of length zero draws nothing at any width.
//
// Both work in O(visible length x tip height) and never overflow for any int
// coordinates: the start of the visible part is found in closed form.
#include "picture/Canvas.h"
#include "picture/PixelWriter.h"

namespace glintex {

inline constexpr int kDashOn = 18;
inline constexpr int kDashOff = 6;
// Wider pens are drawn at this width; it already spans twice the largest picture.
inline constexpr int kMaxPenWidth = 2 * Bitmap::kMaxSide;

void DrawThinLine(PixelWriter& out, Point from, Point to, bool dashed);
void DrawWideLine(PixelWriter& out, Point from, Point to, int width);

}  // namespace glintex
