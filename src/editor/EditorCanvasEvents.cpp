// The canvas image's and canvas panel's mouse handlers, the flip and mirror
// buttons and the panel colour button.
#include "editor/PictureEditor.h"
#include "effects/FlipMirror.h"

namespace glintex {

void PictureEditor::ShowPointInStatus(const EditorContext& context, int x, int y) const {
  // A canvas pixel shown as the 1-based pixel of the real picture under it.
  const int realX = static_cast<int>(x / ZoomScale) + 1;
  const int realY = static_cast<int>(y / ZoomScale) + 1;
  context.statusPanels[1] = std::to_string(realX) + ":" + std::to_string(realY);
}

void PictureEditor::atiMouseDown(const EditorContext& context, const CanvasMouse& mouse) {
  context.project.ButtonChanged = true;
  MouseDrawing = true;
  RefreshCanvas();
  context.imagezoom = EditedPicture;
  if (mouse.button != MouseButton::Middle) ShowPointInStatus(context, mouse.x, mouse.y);
}

void PictureEditor::atiMouseMove(const EditorContext& context, const CanvasMouse& mouse) {
  ShowPointInStatus(context, mouse.x, mouse.y);
  if (MouseDrawing) RefreshCanvas();
}

void PictureEditor::atiMouseUp(const EditorContext& context, const CanvasMouse& /*mouse*/) {
  if (CurrentTool != kToolPointer) MouseDrawing = false;
  // The release step of the current tool (final shape, picked colour) comes
  // here, before the commit; the pointer has none.
  CommitWorkingBitmap(context);
}

void PictureEditor::panelslikaMouseDown(const EditorContext& context) {
  atiMouseDown(context, kCommitClick);
  atiMouseMove(context, kCommitClick);
  atiMouseUp(context, kCommitClick);
}

void PictureEditor::FlipOrMirror(const EditorContext& context, void (*operation)(Bitmap&)) {
  operation(WorkingBitmap);
  CommitByRelease(context);
  RefreshCanvas();
}

void PictureEditor::SpeedButton18Click(const EditorContext& context) {
  FlipOrMirror(context, effects::FlipTopToBottom);
}

void PictureEditor::SpeedButton26Click(const EditorContext& context) {
  FlipOrMirror(context, effects::FlipLeftToRight);
}

void PictureEditor::SpeedButton22Click(const EditorContext& context) {
  FlipOrMirror(context, effects::MirrorDown);
}

void PictureEditor::SpeedButton30Click(const EditorContext& context) {
  FlipOrMirror(context, effects::MirrorRight);
}

void PictureEditor::MTatiClick(const EditorContext& context) {
  if (!context.ui.ChooseColor(context.colorDialog)) return;
  panelslikaColor = context.colorDialog.Color & 0xFFFFFF;
  context.previewColor = panelslikaColor;
}

}  // namespace glintex
