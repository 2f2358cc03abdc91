// The canvas image's and canvas panel's mouse handlers, the flip and mirror
// buttons and the panel colour button. The handlers run the steps every tool
// shares in a fixed order and call the current tool between them
// (tools/CanvasTool.h says where).
#include "editor/PictureEditor.h"
#include "editor/tools/ToolTable.h"
#include "effects/FlipMirror.h"
#include "ui/ColorChoice.h"

namespace glintex {

std::string PictureEditor::PointText(int x, int y) const {
  const int realX = static_cast<int>(x / ZoomScale) + 1;
  const int realY = static_cast<int>(y / ZoomScale) + 1;
  return std::to_string(realX) + ":" + std::to_string(realY);
}

void PictureEditor::ShowPointInStatus(const EditorContext& context, int x, int y) const {
  context.statusPanels[1] = PointText(x, y);
}

const CanvasTool& PictureEditor::ActiveTool() const {
  if (effectsWindow != EffectsWindowState::Closed) return NoCanvasTool();
  return EntryOf(CurrentTool).behaviour();
}

int PictureEditor::PenWidth() const { return PenSize * static_cast<int>(ZoomScale); }

void PictureEditor::OnCanvasMouseDown(const EditorContext& context, const CanvasMouse& mouse) {
  const bool left = mouse.button == MouseButton::Left;
  const bool right = mouse.button == MouseButton::Right;
  const int x = mouse.x;
  const int y = mouse.y;
  context.project.ButtonChanged = true;
  SprayRadius = PenWidth();

  // The pen: the pressed button's colour (a middle press keeps the last
  // one), the pen width, the pen at the point.
  if (left) workingPen.color = palette.ForegroundColor();
  if (right) workingPen.color = palette.BackgroundColor();
  if (left) PressedButton = MouseButton::Left;
  if (right) PressedButton = MouseButton::Right;
  ShapeStart = ShapeEnd = {x, y};
  MouseDrawing = true;
  workingPenPos = {x, y};
  workingPen.width = PenWidth();
  pressColor_ = workingPen.color;

  RefreshCanvas();
  context.previewPicture = EditedPicture;
  if (left || right) ShowPointInStatus(context, x, y);
  ActiveTool().Press({*this, context, mouse});
  RefreshDrawn();
}

void PictureEditor::OnCanvasMouseMove(const EditorContext& context, const CanvasMouse& mouse) {
  ShowPointInStatus(context, mouse.x, mouse.y);
  if (MouseDrawing) workingPen.color = pressColor_;
  ActiveTool().Move({*this, context, mouse});
  // The canvas shows this move's drawing, the outline at the mouse included.
  RefreshDrawn();
}

void PictureEditor::OnCanvasMouseUp(const EditorContext& context, const CanvasMouse& mouse) {
  EndPress(context, {mouse.x, mouse.y});
  CommitWorkingBitmap(context);
}

void PictureEditor::Commit(const EditorContext& context) {
  EndPress(context, {0, 0});
  CommitWorkingBitmap(context);
}

void PictureEditor::EndPress(const EditorContext& context, Point at) {
  // Only the end of a press on the canvas takes a picked colour: the commit
  // of flips and dialogs must not replace a drawing colour by whatever the
  // sample shows by then.
  const bool endsPress = MouseDrawing;
  if (!ActiveTool().FollowsAfterRelease()) MouseDrawing = false;
  if (ShapeInProgress) FinishShape(context, at.x, at.y);
  if (endsPress) ActiveTool().EndPress(*this);
}

void PictureEditor::OnCanvasPanelMouseDown(const EditorContext& context) {
  // A click of the left button at the canvas's top-left pixel.
  const CanvasMouse click{MouseButton::Left, 0, 0, 0};
  OnCanvasMouseDown(context, click);
  OnCanvasMouseMove(context, click);
  OnCanvasMouseUp(context, click);
}

void PictureEditor::FlipOrMirror(const EditorContext& context, void (*operation)(Bitmap&)) {
  operation(WorkingBitmap);
  Commit(context);
  RefreshCanvas();
}

void PictureEditor::OnFlipTopToBottomClicked(const EditorContext& context) {
  FlipOrMirror(context, effects::FlipTopToBottom);
}

void PictureEditor::OnFlipLeftToRightClicked(const EditorContext& context) {
  FlipOrMirror(context, effects::FlipLeftToRight);
}

void PictureEditor::OnMirrorDownClicked(const EditorContext& context) {
  FlipOrMirror(context, effects::MirrorDown);
}

void PictureEditor::OnMirrorRightClicked(const EditorContext& context) {
  FlipOrMirror(context, effects::MirrorRight);
}

void PictureEditor::OnCanvasColorClicked(const EditorContext& context) {
  if (!ChooseColorFor(context.ui, context.colorDialog, canvasPanelColor)) return;
  context.previewColor = canvasPanelColor;
}

}  // namespace glintex
