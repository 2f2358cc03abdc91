// The drag shapes: line, rectangle, ellipse and rounded rectangle. A press
// starts a dashed rubber band drawn in pen mode NOT (XOR with the pen colour
// after a right press), so drawing it a second time erases it exactly; the
// release draws the finished shape with a solid pen of the pen width.
#include <algorithm>
#include <cstdlib>

#include "editor/PictureEditor.h"

namespace glintex {

void PictureEditor::StartShapeOutline(int x, int y) {
  workingBrush_.color = workingPen_.color;
  workingPen_.style = PenStyle::Dash;
  workingPen_.color = 0x000000;
  workingPen_.mode = PenMode::Not;
  workingBrush_.style = BrushStyle::Clear;
  workingPen_.width = penWideOutline ? PenWidth() : 1;
  ShapeInProgress = true;
  workingPenPos_ = {x, y};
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
  DrawShape(context, ShapeStart, ShapeEnd, workingPen_.mode);
  // Without a move the pen still has the rubber band's black.
  workingBrush_.color = workingPen_.color;
  workingBrush_.style = ShapeBrush;
  workingPen_.width = PenWidth();
  workingPen_.style = PenStyle::Solid;
  workingPen_.mode = PenMode::Copy;
  DrawShape(context, ShapeStart, {x, y}, PenMode::Copy);
  ShapeInProgress = false;
}

void PictureEditor::DrawShape(const EditorContext& context, Point start, Point end, PenMode mode) {
  workingPen_.mode = mode;
  context.statusPanels[1] = PointText(start.x, start.y) + " / " + PointText(end.x, end.y);
  Canvas canvas = WorkingCanvas();
  const std::optional<Tool> tool = ActiveTool();
  if (!tool) return;
  switch (*tool) {
    case Tool::Rectangle:
      canvas.Rectangle(start.x, start.y, end.x, end.y);
      break;
    case Tool::Line:
      canvas.MoveTo(start.x, start.y);
      canvas.LineTo(end.x, end.y);
      workingPenPos_ = canvas.PenPos();
      break;
    case Tool::Ellipse:
      canvas.Ellipse(start.x, start.y, end.x, end.y);
      break;
    case Tool::RoundRect:
      // Corner ellipse of half the shape's width and height.
      canvas.RoundRect(start.x, start.y, end.x, end.y, std::abs((start.x - end.x) / 2),
                       std::abs((start.y - end.y) / 2));
      break;
    default:
      return;
  }
  const int grow = workingPen_.width + 1;
  MarkDrawn({std::min(start.x, end.x) - grow, std::min(start.y, end.y) - grow,
             std::max(start.x, end.x) + grow + 1, std::max(start.y, end.y) + grow + 1});
}

}  // namespace glintex
