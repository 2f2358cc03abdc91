// The tool buttons and the pen-size track bar of the editor page.
#include <algorithm>

#include "editor/PictureEditor.h"

namespace glintex {

namespace {

void Select(PictureEditor& editor, int tool, int cursor) {
  // No press is under way while a button is clicked; a press left
  // following by the pointer or a stamp would let the new tool draw at
  // mere moves.
  editor.MouseDrawing = false;
  editor.CurrentTool = tool;
  editor.toolButtonDown = tool;
  editor.canvasCursor = cursor;
}

}  // namespace

void PictureEditor::OnPointerClicked() { Select(*this, kToolPointer, kDefaultCursor); }
void PictureEditor::OnPencilClicked() { Select(*this, kToolPencil, kPencilCursor); }
void PictureEditor::OnColorPickerClicked() { Select(*this, kToolColorPicker, kColorPickerCursor); }
void PictureEditor::OnEraserClicked() { Select(*this, kToolEraser, kEraserCursor); }
void PictureEditor::OnLineClicked() { Select(*this, kToolLine, kLineCursor); }
void PictureEditor::OnFillClicked() { Select(*this, kToolFill, kFillCursor); }
void PictureEditor::OnRectangleClicked() { Select(*this, kToolRectangle, kRectangleCursor); }
void PictureEditor::OnEllipseClicked() { Select(*this, kToolEllipse, kEllipseCursor); }
void PictureEditor::OnRoundRectClicked() { Select(*this, kToolRoundRect, kRoundRectCursor); }
void PictureEditor::OnSprayClicked() { Select(*this, kToolSpray, kSprayCursor); }

void PictureEditor::OnPenSizeChange(int position) { PenSize = std::clamp(position, 1, 10); }

}  // namespace glintex
