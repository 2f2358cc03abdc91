// The shape drag of the shape tools (tools/shapes/). A press starts a dashed
// rubber band drawn in pen mode NOT (XOR with the pen colour after a right
// press), so drawing it a second time erases it exactly; the release draws
// the finished shape with a solid pen of the pen width. Each drawing is the
// shape of the tool current at the time.
#include <algorithm>

#include "editor/PictureEditor.h"
#include "editor/tools/CanvasTool.h"

namespace glintex {

void PictureEditor::StartShapeOutline(int x, int y) {
  workingBrush.color = workingPen.color;
  workingPen.style = PenStyle::Dash;
  workingPen.color = 0x000000;
  workingPen.mode = PenMode::Not;
  workingBrush.style = BrushStyle::Clear;
  workingPen.width = penWideOutline ? PenWidth() : 1;
  ShapeInProgress = true;
  workingPenPos = {x, y};
  ShapeStart = ShapeEnd = {x, y};
}

void PictureEditor::MoveShapeOutline(const EditorContext& context, int x, int y) {
  const PenMode mode = PressedButton == MouseButton::Right ? PenMode::Xor : PenMode::Not;
  DrawShape(context, ShapeStart, ShapeEnd, mode);
  ShapeEnd = {x, y};
  DrawShape(context, ShapeStart, ShapeEnd, mode);
}

void PictureEditor::FinishShape(const EditorContext& context, int x, int y) {
  // The rubber band goes first, so none of it stays in the picture where the
  // finished shape does not cover it (a release away from the last move).
  DrawShape(context, ShapeStart, ShapeEnd, workingPen.mode);
  // Without a move the pen still has the rubber band's black.
  workingBrush.color = workingPen.color;
  workingBrush.style = ShapeBrush;
  workingPen.width = PenWidth();
  workingPen.style = PenStyle::Solid;
  workingPen.mode = PenMode::Copy;
  DrawShape(context, ShapeStart, {x, y}, PenMode::Copy);
  ShapeInProgress = false;
}

void PictureEditor::DrawShape(const EditorContext& context, Point start, Point end, PenMode mode) {
  workingPen.mode = mode;
  context.statusPanels[1] = PointText(start.x, start.y) + " / " + PointText(end.x, end.y);
  Canvas canvas = WorkingCanvas();
  if (!ActiveTool().DrawShape(canvas, start, end)) return;
  workingPenPos = canvas.PenPos();  // the line's end; the other shapes keep it
  const int grow = workingPen.width + 1;
  MarkDrawn({std::min(start.x, end.x) - grow, std::min(start.y, end.y) - grow,
             std::max(start.x, end.x) + grow + 1, std::max(start.y, end.y) + grow + 1});
}

}  // namespace glintex
