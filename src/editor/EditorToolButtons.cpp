// The tool buttons and the pen-size track bar of the editor page.
#include <algorithm>

#include "editor/PictureEditor.h"
#include "editor/tools/ToolTable.h"

namespace glintex {

void PictureEditor::OnToolClicked(const EditorContext& context, Tool tool) {
  // No press is under way while a button is clicked; a press left
  // following by the pointer or a stamp would let the new tool draw at
  // mere moves.
  MouseDrawing = false;
  toolButtonDown = tool;
  const ToolEntry& entry = EntryOf(tool);
  if (!entry.behaviour().Choose(*this, context)) return;
  CurrentTool = tool;
  canvasCursor = entry.cursor;
}

void PictureEditor::OnPenSizeChange(int position) { PenSize = std::clamp(position, 1, 10); }

}  // namespace glintex
