// The freehand tools (pencil, eraser, spray), the working canvas's pen and
// brush, and the refresh of just what the tools drew.
#include <algorithm>
#include <cstring>

#include "editor/PictureEditor.h"
#include "editor/SprayDots.h"

namespace glintex {
namespace {

// Rects are half-open: right and bottom lie one past the last pixel, so left == right is empty.
bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

Rect Union(const Rect& a, const Rect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// What a line of `width` from `from` to `to` may touch (its round ends included).
Rect LineArea(Point from, Point to, int width) {
  // Half the pen width plus a pixel of margin on each side, and one more on right and bottom to
  // make those edges exclusive. Example: width 5 from (10,10) to (20,10) gives grow 3 and the rect
  // {7,7,24,14}.
  const int grow = std::max(width, 1) / 2 + 1;
  return {std::min(from.x, to.x) - grow, std::min(from.y, to.y) - grow,
          std::max(from.x, to.x) + grow + 1, std::max(from.y, to.y) + grow + 1};
}

}  // namespace

Canvas PictureEditor::WorkingCanvas() {
  Canvas canvas(WorkingBitmap);
  // Pen, brush and position are kept in the editor, so each call builds a fresh Canvas over
  // WorkingBitmap that continues from the last stroke's end.
  canvas.pen = workingPen_;
  canvas.brush = workingBrush_;
  canvas.MoveTo(workingPenPos_.x, workingPenPos_.y);
  return canvas;
}

void PictureEditor::DrawFreehand(const EditorContext& context, int x, int y) {
  ShowPointInStatus(context, x, y);
  if (ActiveTool() == Tool::Pencil || ActiveTool() == Tool::Eraser) {
    const Point from = workingPenPos_;
    Canvas canvas = WorkingCanvas();
    canvas.LineTo(x, y);
    workingPenPos_ = canvas.PenPos();
    MarkDrawn(LineArea(from, {x, y}, workingPen_.width));
    RefreshDrawn();
  } else if (ActiveTool() == Tool::PlacePicture) {
    StampFramePicture();
    CurrentTool = Tool::Pointer;
    pictureFrame.visible = false;
  }
}

void PictureEditor::SprayHeldButtons(const EditorContext& context, const CanvasMouse& mouse) {
  const bool left = (mouse.shift & kLeftHeld) != 0;
  const bool right = (mouse.shift & kRightHeld) != 0;
  if (!left && !right) return;
  RandomSource& random = SprayRandom(context);
  if (left) SprayDots(WorkingBitmap, mouse.x, mouse.y, SprayRadius, palette.ForegroundColor(), random);
  if (right) SprayDots(WorkingBitmap, mouse.x, mouse.y, SprayRadius, palette.BackgroundColor(), random);
  MarkDrawn(SprayArea(mouse.x, mouse.y, SprayRadius));
}

RandomSource& PictureEditor::SprayRandom(const EditorContext& context) {
  if (context.random != nullptr) return *context.random;
  // Made on first need and kept, so later sprays go on drawing from the same source.
  if (!ownRandom_) ownRandom_ = MakeRandomSourceFromEnvironment();
  return *ownRandom_;
}

void PictureEditor::MarkDrawn(const Rect& area) {
  // Clipped to the bitmap so that RefreshDrawn's row copies stay inside both bitmaps.
  const Rect cut{std::max(area.left, 0), std::max(area.top, 0),
                 std::min(area.right, WorkingBitmap.Width()),
                 std::min(area.bottom, WorkingBitmap.Height())};
  if (!IsEmpty(cut)) drawn_ = Union(drawn_, cut);
}

void PictureEditor::RefreshDrawn() {
  if (IsEmpty(drawn_)) return;
  // When the sizes differ the rows differ in length, so the whole canvas is redrawn instead.
  if (DisplayBitmap.Width() != WorkingBitmap.Width() ||
      DisplayBitmap.Height() != WorkingBitmap.Height()) {
    RefreshCanvas();
    return;
  }
  // Three bytes a pixel: drawn_ {2,5,6,9} copies 12 bytes from byte 6 of rows 5 to 8.
  const std::size_t offset = static_cast<std::size_t>(drawn_.left) * 3;
  const std::size_t bytes = static_cast<std::size_t>(drawn_.Width()) * 3;
  for (int y = drawn_.top; y < drawn_.bottom; ++y) {
    std::memcpy(DisplayBitmap.Row(y) + offset, WorkingBitmap.Row(y) + offset, bytes);
  }
  // Cleared so that the next refresh copies only what is drawn after this one.
  drawn_ = {};
}

}  // namespace glintex
