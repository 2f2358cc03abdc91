#pragma once
// Draws a rectangle, ellipse or rounded rectangle onto a Bitmap with a pen and
// a brush, touching every pixel at most once, so NOT and XOR drawings undo
// themselves when repeated.
//
// The corners are normalised; the box excludes its right and bottom edge.
// Thin pens (width 0 or 1) outline the pixels of the filled shape that have a
// 4-neighbour outside it, which is a closed, 8-connected line that a 4-connected
// flood fill cannot cross. A pen of width w > 1 draws the ring between the
// shape of its outer box and the same shape inset by w on every side (corner
// ellipses shrunk by 2w); the outer box is the bounding box grown by w / 2 on
// every side, or the bounding box itself with the inside-frame option. A box
// of no width or height draws nothing, whatever the pen. The brush, unless
// clear, fills what lies inside the outline, in the pen's mode. A dashed pen
// wider than one pixel draws solid, as the classic GDI's CreatePen does.
//
// The dash pattern (18 on, 6 off) runs clockwise from the top-left of the
// outline; rows above or below the picture are not counted.
//
// Cost: O(visible rows + written pixels). Coordinates beyond +-2^28 are
// clamped there, far outside any picture.
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/ShapeGeometry.h"

namespace glintex {

void PaintShape(Bitmap& target, const Pen& pen, const Brush& brush, ShapeKind kind,
                Point corner1, Point corner2, Size cornerEllipse = {});

}  // namespace glintex
