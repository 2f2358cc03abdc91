// The colour picker: the press and the moves of a press show the colour
// under the mouse in the palette's sample (off the canvas it keeps its
// colour); the end of the press copies the sample into the foreground panel
// (left press) or the background panel (right press).
#include "editor/PictureEditor.h"
#include "editor/tools/CanvasTool.h"

namespace glintex {
namespace {

class ColorPicker final : public CanvasTool {
 public:
  void Press(const ToolEvent& event) const override { SampleUnderMouse(event); }
  void Move(const ToolEvent& event) const override {
    if (event.editor.MouseDrawing) SampleUnderMouse(event);
  }
  void EndPress(PictureEditor& editor) const override {
    ColorPalette& palette = editor.palette;
    if (editor.PressedButton == MouseButton::Left) palette.SetForeground(palette.SampleColor());
    if (editor.PressedButton == MouseButton::Right) palette.SetBackground(palette.SampleColor());
  }

 private:
  static void SampleUnderMouse(const ToolEvent& event) {
    const Bitmap& shown = event.editor.DisplayBitmap;
    const int x = event.mouse.x;
    const int y = event.mouse.y;
    if (shown.Contains(x, y)) event.editor.palette.ShowSample(shown.Pixel(x, y));
  }
};

}  // namespace

const CanvasTool& ColorPickerTool() {
  static const ColorPicker tool;
  return tool;
}

}  // namespace glintex
