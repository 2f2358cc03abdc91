/*
 * Passes presses and moves on to the editor's shape drag; a press starts the outline whatever
 * buttons are held, and a move redraws it only while a drag is in progress.
 */
#include "editor/tools/shapes/ShapeTool.h"

#include "editor/PictureEditor.h"

namespace glintex {

void ShapeTool::Press(const ToolEvent& event) const {
  event.editor.StartShapeOutline(event.mouse.x, event.mouse.y);
}

void ShapeTool::Move(const ToolEvent& event) const {
  PictureEditor& editor = event.editor;
  if (editor.MouseDrawing && editor.ShapeInProgress) {
    editor.MoveShapeOutline(event.context, event.mouse.x, event.mouse.y);
  }
}

}  // namespace glintex
