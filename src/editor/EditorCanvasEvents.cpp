// The canvas image's and canvas panel's mouse handlers, the flip and mirror
// buttons and the panel colour button. The handlers run their steps in a
// fixed order that every tool shares; the tools' own drawing is in
// FreehandTools.cpp, ShapeTools.cpp and PlacePicture.cpp.
#include "editor/PictureEditor.h"
#include "effects/FlipMirror.h"
#include "ui/ColorChoice.h"

namespace glintex {
namespace {

bool IsShapeTool(std::optional<Tool> tool) {
  return tool == Tool::Rectangle || tool == Tool::Line || tool == Tool::Ellipse ||
         tool == Tool::RoundRect;
}

}  // namespace

std::string PictureEditor::PointText(int x, int y) const {
  const int realX = static_cast<int>(x / ZoomScale) + 1;
  const int realY = static_cast<int>(y / ZoomScale) + 1;
  return std::to_string(realX) + ":" + std::to_string(realY);
}

void PictureEditor::ShowPointInStatus(const EditorContext& context, int x, int y) const {
  context.statusPanels[1] = PointText(x, y);
}

std::optional<Tool> PictureEditor::ActiveTool() const {
  if (effectsWindow != EffectsWindowState::Closed) return std::nullopt;
  return CurrentTool;
}

int PictureEditor::PenWidth() const { return PenSize * static_cast<int>(ZoomScale); }

void PictureEditor::OnCanvasMouseDown(const EditorContext& context, const CanvasMouse& mouse) {
  const bool left = mouse.button == MouseButton::Left;
  const bool right = mouse.button == MouseButton::Right;
  const int x = mouse.x;
  const int y = mouse.y;
  context.project.ButtonChanged = true;
  SprayRadius = PenWidth();
  if (ActiveTool() == Tool::Spray) SprayHeldButtons(context, mouse);
  if (ActiveTool() == Tool::ColorPicker) SampleDisplayedPixel(x, y);

  if (left) workingPen_.color = palette.ForegroundColor();
  if (right) workingPen_.color = palette.BackgroundColor();
  if (left) PressedButton = MouseButton::Left;
  if (right) PressedButton = MouseButton::Right;
  ShapeStart = ShapeEnd = {x, y};
  MouseDrawing = true;
  workingPenPos_ = {x, y};
  workingPen_.width = PenWidth();
  PressColor = workingPen_.color;

  RefreshCanvas();
  context.previewPicture = EditedPicture;
  if (left || right) DrawFreehand(context, x, y);

  if (ActiveTool() == Tool::Fill) {
    workingBrush_.color = workingPen_.color;
    WorkingCanvas().FloodFill(x, y, WorkingBitmap.Pixel(x, y));
    RefreshCanvas();
  }
  if (IsShapeTool(ActiveTool())) StartShapeOutline(x, y);
}

void PictureEditor::OnCanvasMouseMove(const EditorContext& context, const CanvasMouse& mouse) {
  const int x = mouse.x;
  const int y = mouse.y;
  // The spray follows the buttons held, even into a drag that began
  // outside the canvas.
  if (ActiveTool() == Tool::Spray) SprayHeldButtons(context, mouse);
  ShowPointInStatus(context, x, y);
  if (MouseDrawing) {
    // The eraser paints the background colour whichever button is held.
    workingPen_.color = ActiveTool() == Tool::Eraser ? palette.BackgroundColor() : PressColor;
    DrawFreehand(context, x, y);
    if (IsShapeTool(ActiveTool()) && ShapeInProgress) MoveShapeOutline(context, x, y);
    if (ActiveTool() == Tool::ColorPicker) SampleDisplayedPixel(x, y);
  }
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
  if (ActiveTool() != Tool::Pointer) MouseDrawing = false;
  if (ShapeInProgress) FinishShape(context, at.x, at.y);
  if (ActiveTool() == Tool::ColorPicker && endsPress) {
    if (PressedButton == MouseButton::Left) palette.SetForeground(palette.SampleColor());
    if (PressedButton == MouseButton::Right) palette.SetBackground(palette.SampleColor());
  }
}

void PictureEditor::OnCanvasPanelMouseDown(const EditorContext& context) {
  // A click of the left button at the canvas's top-left pixel.
  const CanvasMouse click{MouseButton::Left, 0, 0, 0};
  OnCanvasMouseDown(context, click);
  OnCanvasMouseMove(context, click);
  OnCanvasMouseUp(context, click);
}

void PictureEditor::SampleDisplayedPixel(int x, int y) {
  // Off the canvas (a drag that left it) the sample stays as it was.
  if (DisplayBitmap.Contains(x, y)) palette.ShowSample(DisplayBitmap.Pixel(x, y));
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
