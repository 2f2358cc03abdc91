// The tool buttons and the pen-size track bar of the editor page.
#include <algorithm>

#include "editor/PictureEditor.h"

namespace glintex {

namespace {

void Select(PictureEditor& editor, Tool tool, EditorCursor cursor) {
  // No press is under way while a button is clicked; a press left
  // following by the pointer or a stamp would let the new tool draw at
  // mere moves.
  editor.MouseDrawing = false;
  editor.CurrentTool = tool;
  editor.toolButtonDown = tool;
  editor.canvasCursor = cursor;
}

}  // namespace

void PictureEditor::OnPointerClicked() { Select(*this, Tool::Pointer, EditorCursor::Arrow); }
void PictureEditor::OnPencilClicked() { Select(*this, Tool::Pencil, EditorCursor::Pencil); }
void PictureEditor::OnColorPickerClicked() { Select(*this, Tool::ColorPicker, EditorCursor::ColorPicker); }
void PictureEditor::OnEraserClicked() { Select(*this, Tool::Eraser, EditorCursor::Eraser); }
void PictureEditor::OnLineClicked() { Select(*this, Tool::Line, EditorCursor::Line); }
void PictureEditor::OnFillClicked() { Select(*this, Tool::Fill, EditorCursor::Fill); }
void PictureEditor::OnRectangleClicked() { Select(*this, Tool::Rectangle, EditorCursor::Rectangle); }
void PictureEditor::OnEllipseClicked() { Select(*this, Tool::Ellipse, EditorCursor::Ellipse); }
void PictureEditor::OnRoundRectClicked() { Select(*this, Tool::RoundRect, EditorCursor::RoundRect); }
void PictureEditor::OnSprayClicked() { Select(*this, Tool::Spray, EditorCursor::Spray); }

void PictureEditor::OnPenSizeChange(int position) { PenSize = std::clamp(position, 1, 10); }

}  // namespace glintex
