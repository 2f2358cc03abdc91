// The eraser: a pencil whose moves draw in the background colour whichever
// button was pressed (the press itself, a line of no length, draws nothing).
#include "editor/PictureEditor.h"
#include "editor/tools/freehand/Pencil.h"

namespace glintex {
namespace {

class Eraser final : public Pencil {
 public:
  void Move(const ToolEvent& event) const override {
    PictureEditor& editor = event.editor;
    if (editor.MouseDrawing) editor.workingPen.color = editor.palette.BackgroundColor();
    Pencil::Move(event);
  }
};

}  // namespace

const CanvasTool& EraserTool() {
  static const Eraser tool;
  return tool;
}

}  // namespace glintex
