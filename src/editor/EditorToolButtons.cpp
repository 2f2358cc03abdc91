// The tool buttons and the pen-size track bar of the editor page.
#include <algorithm>

#include "editor/PictureEditor.h"

namespace glintex {

namespace {

void Select(PictureEditor& editor, int tool, EditorCursor cursor) {
  // No press is under way while a button is clicked; a press left
  // following by the pointer or a stamp would let the new tool draw at
  // mere moves.
  editor.MouseDrawing = false;
  editor.CurrentTool = tool;
  editor.toolButtonDown = tool;
  editor.canvasCursor = cursor;
}

}  // namespace

void PictureEditor::OnPointerClicked() { Select(*this, kToolPointer, EditorCursor::Arrow); }
void PictureEditor::OnPencilClicked() { Select(*this, kToolPencil, EditorCursor::Pencil); }
void PictureEditor::OnColorPickerClicked() { Select(*this, kToolColorPicker, EditorCursor::ColorPicker); }
void PictureEditor::OnEraserClicked() { Select(*this, kToolEraser, EditorCursor::Eraser); }
void PictureEditor::OnLineClicked() { Select(*this, kToolLine, EditorCursor::Line); }
void PictureEditor::OnFillClicked() { Select(*this, kToolFill, EditorCursor::Fill); }
void PictureEditor::OnRectangleClicked() { Select(*this, kToolRectangle, EditorCursor::Rectangle); }
void PictureEditor::OnEllipseClicked() { Select(*this, kToolEllipse, EditorCursor::Ellipse); }
void PictureEditor::OnRoundRectClicked() { Select(*this, kToolRoundRect, EditorCursor::RoundRect); }
void PictureEditor::OnSprayClicked() { Select(*this, kToolSpray, EditorCursor::Spray); }

void PictureEditor::OnPenSizeChange(int position) { PenSize = std::clamp(position, 1, 10); }

}  // namespace glintex
