#include "editor/tools/freehand/Pencil.h"

#include <algorithm>

#include "editor/PictureEditor.h"

namespace glintex {
namespace {

// What a line of `width` from `from` to `to` may touch (its round ends included).
Rect LineArea(Point from, Point to, int width) {
  const int grow = std::max(width, 1) / 2 + 1;
  return {std::min(from.x, to.x) - grow, std::min(from.y, to.y) - grow,
          std::max(from.x, to.x) + grow + 1, std::max(from.y, to.y) + grow + 1};
}

// A line from the pen position to the mouse, which becomes the pen position.
void LineToMouse(const ToolEvent& event) {
  PictureEditor& editor = event.editor;
  const Point from = editor.workingPenPos;
  const Point to{event.mouse.x, event.mouse.y};
  Canvas canvas = editor.WorkingCanvas();
  canvas.LineTo(to.x, to.y);
  editor.workingPenPos = canvas.PenPos();
  editor.MarkDrawn(LineArea(from, to, editor.workingPen.width));
}

}  // namespace

void Pencil::Press(const ToolEvent& event) const {
  if (TakesColor(event.mouse)) LineToMouse(event);
}

void Pencil::Move(const ToolEvent& event) const {
  if (event.editor.MouseDrawing) LineToMouse(event);
}

const CanvasTool& PencilTool() {
  static const Pencil tool;
  return tool;
}

}  // namespace glintex
