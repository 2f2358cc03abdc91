// The fill: the press paints the area connected to the pressed pixel that
// has exactly its colour, in the pen's colour (a middle press keeps the
// colour of the press before).
#include "editor/PictureEditor.h"
#include "editor/tools/CanvasTool.h"

namespace glintex {
namespace {

class Fill final : public CanvasTool {
 public:
  void Press(const ToolEvent& event) const override {
    PictureEditor& editor = event.editor;
    const int x = event.mouse.x;
    const int y = event.mouse.y;
    editor.workingBrush.color = editor.workingPen.color;
    editor.WorkingCanvas().FloodFill(x, y, editor.WorkingBitmap.Pixel(x, y));
    editor.RefreshCanvas();
  }
};

}  // namespace

const CanvasTool& FillTool() {
  static const Fill tool;
  return tool;
}

}  // namespace glintex
