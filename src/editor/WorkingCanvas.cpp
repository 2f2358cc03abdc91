// The working canvas the tools draw on (WorkingBitmap with the working pen,
// brush and pen position), and the refresh of just what they drew.
#include <algorithm>
#include <cstring>

#include "editor/PictureEditor.h"

namespace glintex {
namespace {

// Right and bottom are exclusive, so zero or negative width or height is empty.
bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

Rect Union(const Rect& a, const Rect& b) {
  // An empty side adds nothing, so a cleared drawn_ does not stretch the union to the origin.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

Canvas PictureEditor::WorkingCanvas() {
  Canvas canvas(WorkingBitmap);
  canvas.pen = workingPen;
  canvas.brush = workingBrush;
  canvas.MoveTo(workingPenPos.x, workingPenPos.y);
  return canvas;
}

// A supplied random source is used first. Otherwise one is made from the environment on first use
// and kept in ownRandom_ for later sprays.
RandomSource& PictureEditor::SprayRandom(const EditorContext& context) {
  if (context.random != nullptr) return *context.random;
  if (!ownRandom_) ownRandom_ = MakeRandomSourceFromEnvironment();
  return *ownRandom_;
}

void PictureEditor::MarkDrawn(const Rect& area) {
  // The area is clipped to the bitmap first. On a 6-wide bitmap, {-5, 2, 10, 8} becomes {0, 2, 6,
  // 8}, and an area wholly off the picture is dropped.
  const Rect cut{std::max(area.left, 0), std::max(area.top, 0),
                 std::min(area.right, WorkingBitmap.Width()),
                 std::min(area.bottom, WorkingBitmap.Height())};
  if (!IsEmpty(cut)) drawn_ = Union(drawn_, cut);
}

void PictureEditor::RefreshDrawn() {
  if (IsEmpty(drawn_)) return;
  // When the sizes differ, the row copies below could run past DisplayBitmap's rows, so the whole
  // canvas is redrawn instead.
  if (DisplayBitmap.Width() != WorkingBitmap.Width() ||
      DisplayBitmap.Height() != WorkingBitmap.Height()) {
    RefreshCanvas();
    return;
  }
  // Three bytes per pixel. A left edge of 10 and a width of 4 copy 12 bytes from byte 30 of each
  // row.
  const std::size_t offset = static_cast<std::size_t>(drawn_.left) * 3;
  const std::size_t bytes = static_cast<std::size_t>(drawn_.Width()) * 3;
  for (int y = drawn_.top; y < drawn_.bottom; ++y) {
    std::memcpy(DisplayBitmap.Row(y) + offset, WorkingBitmap.Row(y) + offset, bytes);
  }
  // Cleared so the next events build a new area from nothing.
  drawn_ = {};
}

}  // namespace glintex
