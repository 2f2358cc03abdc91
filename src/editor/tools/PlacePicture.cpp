// The place-picture tool: its button loads a picture file into the movable
// frame pictureFrame, centred in the canvas panel, and the next press on the
// canvas stamps the frame's picture, stretched to the frame's inside, onto
// WorkingBitmap and gives the canvas back to the pointer.
#include <exception>
#include <optional>
#include <string>

#include "editor/EditablePicture.h"
#include "editor/PictureEditor.h"
#include "editor/tools/CanvasTool.h"

namespace glintex {
namespace {

class PlacePicture final : public CanvasTool {
 public:
  // Files with more than kMaxEditablePixels pixels, and unreadable files,
  // are refused with a report and change nothing; a name without a picture
  // extension shows the frame with the picture it had.
  bool Choose(PictureEditor& editor, const EditorContext& context) const override {
    // The button never shows pressed: the pointer's does, also after Cancel.
    editor.toolButtonDown = Tool::Pointer;
    const std::optional<std::string> file =
        context.ui.ChooseOpenFile("", editor.messages.OpenPictureFilter(), "");
    if (!file) return false;
    // Read before anything changes, so a refused file leaves all as it was.
    std::optional<Bitmap> picture;
    if (PictureFormatFromExtension(*file)) {
      try {
        picture = ReadEditablePicture(*file);
      } catch (const std::exception& e) {
        context.ui.ReportError(e.what());
        return false;
      }
    }
    PlacePictureFrame& frame = editor.pictureFrame;
    frame.visible = true;
    if (picture) frame.picture = std::move(*picture);
    // Centred in the panel; halves toward zero, negative when the frame is larger.
    const int width = frame.bounds.Width();
    const int height = frame.bounds.Height();
    const int left = (editor.panelSize.width - width) / 2;
    const int top = (editor.panelSize.height - height) / 2;
    frame.bounds = {left, top, left + width, top + height};
    return true;
  }

  void Press(const ToolEvent& event) const override {
    if (TakesColor(event.mouse)) Stamp(event.editor);
  }
  void Move(const ToolEvent& event) const override {
    if (event.editor.MouseDrawing) Stamp(event.editor);
  }

 private:
  static void Stamp(PictureEditor& editor) {
    DrawFramePicture(editor);
    editor.CurrentTool = Tool::Pointer;
    editor.pictureFrame.visible = false;
  }

  // The frame's picture drawn onto WorkingBitmap at the frame's place,
  // leaving out the colour of its bottom-left pixel.
  static void DrawFramePicture(PictureEditor& editor) {
    const PlacePictureFrame& frame = editor.pictureFrame;
    constexpr int kBorder = PlacePictureFrame::kBorder;
    const int width = frame.bounds.Width() - 2 * kBorder;
    const int height = frame.bounds.Height() - 2 * kBorder;
    // A frame shrunk to its border shows no picture, so none is stamped.
    Bitmap stamp;
    if (frame.picture.Empty() || !StretchToSize(frame.picture, width, height, stamp)) return;
    stamp.ClearFixedTransparentColor();
    stamp.SetTransparent(true);
    const int left = frame.bounds.left - editor.canvasPosition.x + kBorder;
    const int top = frame.bounds.top - editor.canvasPosition.y + kBorder;
    Canvas(editor.WorkingBitmap).Draw(left, top, stamp);
    editor.MarkDrawn({left, top, left + width, top + height});
  }
};

}  // namespace

const CanvasTool& PlacePictureTool() {
  static const PlacePicture tool;
  return tool;
}

}  // namespace glintex
