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
  editor.atiCursor = cursor;
}

}  // namespace

void PictureEditor::sb20Click() { Select(*this, kToolPointer, kDefaultCursor); }
void PictureEditor::SpeedButton16Click() { Select(*this, kToolPencil, kPencilCursor); }
void PictureEditor::SpeedButton19Click() { Select(*this, kToolColorPicker, kColorPickerCursor); }
void PictureEditor::SBRADIRKAClick() { Select(*this, kToolEraser, kEraserCursor); }
void PictureEditor::LineButtonClick() { Select(*this, kToolLine, kLineCursor); }
void PictureEditor::SpeedButton15Click() { Select(*this, kToolFill, kFillCursor); }
void PictureEditor::RectangleButtonClick() { Select(*this, kToolRectangle, kRectangleCursor); }
void PictureEditor::EllipseButtonClick() { Select(*this, kToolEllipse, kEllipseCursor); }
void PictureEditor::RoundRectButtonClick() { Select(*this, kToolRoundRect, kRoundRectCursor); }
void PictureEditor::SpeedButton20Click() { Select(*this, kToolSpray, kSprayCursor); }

void PictureEditor::tbrChange(int position) { PenSize = std::clamp(position, 1, 10); }

}  // namespace glintex
