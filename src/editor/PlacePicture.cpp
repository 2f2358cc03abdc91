// The place-picture tool: placePictureButton loads a picture file into the movable frame
// pictureFrame, and the next press on the canvas stamps the frame's picture,
// stretched to the frame's inside, onto WorkingBitmap.
#include <exception>
#include <optional>

#include "editor/EditablePicture.h"
#include "editor/PictureEditor.h"

namespace glintex {

void PictureEditor::OnPlacePictureClicked(const EditorContext& context) {
  toolButtonDown = Tool::Pointer;
  // No press is under way while a button is clicked; a stale one would let
  // the next tool draw at mere moves.
  MouseDrawing = false;
  const std::optional<std::string> file =
      context.ui.ChooseOpenFile("", messages.OpenPictureFilter(), "");
  if (!file) return;
  // Read before anything changes, so a refused file leaves all as it was.
  std::optional<Bitmap> picture;
  if (PictureFormatFromExtension(*file)) {
    try {
      picture = ReadEditablePicture(*file);
    } catch (const std::exception& e) {
      context.ui.ReportError(e.what());
      return;
    }
  }
  pictureFrame.visible = true;
  canvasCursor = EditorCursor::Arrow;
  if (picture) pictureFrame.picture = std::move(*picture);
  // Centred in the panel; halves toward zero, negative when the frame is larger.
  const int width = pictureFrame.bounds.Width();
  const int height = pictureFrame.bounds.Height();
  const int left = (panelSize.width - width) / 2;
  const int top = (panelSize.height - height) / 2;
  pictureFrame.bounds = {left, top, left + width, top + height};
  CurrentTool = Tool::PlacePicture;
}

void PictureEditor::StampFramePicture() {
  constexpr int kBorder = PlacePictureFrame::kBorder;
  const int width = pictureFrame.bounds.Width() - 2 * kBorder;
  const int height = pictureFrame.bounds.Height() - 2 * kBorder;
  // A frame shrunk to its border shows no picture, so none is stamped.
  Bitmap stamp;
  if (pictureFrame.picture.Empty() || !StretchToSize(pictureFrame.picture, width, height, stamp)) return;
  // The bottom-left pixel's colour is left out.
  stamp.ClearFixedTransparentColor();
  stamp.SetTransparent(true);
  const int left = pictureFrame.bounds.left - canvasPosition.x + kBorder;
  const int top = pictureFrame.bounds.top - canvasPosition.y + kBorder;
  Canvas(WorkingBitmap).Draw(left, top, stamp);
  MarkDrawn({left, top, left + width, top + height});
  RefreshDrawn();
}

}  // namespace glintex
