// The spray: at the press and at every move, 101 dots (SprayDots.h) around
// the mouse for each button held, in its panel's colour, within the pen
// width of the last press. It follows the buttons held, not the press, so a
// drag that began outside the canvas sprays too.
#include "editor/PictureEditor.h"
#include "editor/SprayDots.h"
#include "editor/tools/CanvasTool.h"

namespace glintex {
namespace {

class Spray final : public CanvasTool {
 public:
  void Press(const ToolEvent& event) const override { SprayHeldButtons(event); }
  void Move(const ToolEvent& event) const override { SprayHeldButtons(event); }

 private:
  static void SprayHeldButtons(const ToolEvent& event) {
    const CanvasMouse& mouse = event.mouse;
    const bool left = (mouse.shift & kLeftHeld) != 0;
    const bool right = (mouse.shift & kRightHeld) != 0;
    if (!left && !right) return;
    PictureEditor& editor = event.editor;
    RandomSource& random = editor.SprayRandom(event.context);
    const int radius = editor.SprayRadius;
    if (left) {
      SprayDots(editor.WorkingBitmap, mouse.x, mouse.y, radius, editor.palette.ForegroundColor(),
                random);
    }
    if (right) {
      SprayDots(editor.WorkingBitmap, mouse.x, mouse.y, radius, editor.palette.BackgroundColor(),
                random);
    }
    editor.MarkDrawn(SprayArea(mouse.x, mouse.y, radius));
  }
};

}  // namespace

const CanvasTool& SprayTool() {
  static const Spray tool;
  return tool;
}

}  // namespace glintex
