// Entering the editor, the commit step and the undo history's handlers.
#include "editor/PictureEditor.h"

#include "editor/CanvasGeometry.h"

namespace glintex {

std::string PictureSizeText(const Bitmap& picture) {
  return std::to_string(picture.Width()) + " X " + std::to_string(picture.Height());
}

PictureEditor::PictureEditor() : RestoreBitmap(kCanvasSide, kCanvasSide) {}

void PictureEditor::ReadFromSettings(const Settings& settings) {
  canvasPanelColor = settings.canvasPanelColor & 0xFFFFFF;
}

void PictureEditor::WriteToSettings(Settings& settings) const {
  settings.canvasPanelColor = canvasPanelColor;
}

void PictureEditor::EnterEditor(const EditorContext& context) {
  context.project.ButtonChanged = true;
  context.statusPanels[0] = PictureSizeText(EditedPicture);
  EditorShown = true;
  if (!KeepPicture) context.paintNewButton();
  KeepPicture = false;
  context.workshopBackEnabled = false;
  context.workshopNextEnabled = false;
  palette.OnWheelBrightnessChange(palette.WheelBrightness());
  context.pages.page = MainPage::Editor;
  context.previewPicture = EditedPicture;
  context.previewColor = context.newButtonBackdrop;
  if (!HistoryStarted) history.StartHistory();
  HistoryStarted = true;
  ShowInEditor();
  if (context.placeFloatingWindows) context.placeFloatingWindows();
  context.saveAsButtonEnabled = true;
}

void PictureEditor::ShowInEditor() {
  const int width = EditedPicture.Width();
  const int height = EditedPicture.Height();
  const CanvasZoom zoom = ZoomFor(width, height);
  ZoomScale = zoom.ZoomScale;
  if (!StretchToSize(EditedPicture, zoom.size.width, zoom.size.height, WorkingBitmap)) {
    WorkingBitmap = Bitmap();  // an empty picture gives an empty canvas
  }
  canvasPosition = CanvasPlacement(zoom.size, panelSize, width > height);
  RefreshCanvas();
  PushUndoSnapshot();
}

void PictureEditor::RefreshCanvas() {
  DisplayBitmap = WorkingBitmap;
  drawn_ = {};
}

void PictureEditor::CommitWorkingBitmap(const EditorContext& context) {
  // A failed reduction (an empty canvas) leaves EditedPicture as it was.
  if (StretchToSize(WorkingBitmap, EditedPicture.Width(), EditedPicture.Height(), EditedPicture)) {
    // The canvas then shows the committed picture, each pixel a block, so
    // what the user sees is what Save writes; the next tool draws on it.
    StretchToSize(EditedPicture, WorkingBitmap.Width(), WorkingBitmap.Height(), WorkingBitmap);
  }
  context.previewPicture = EditedPicture;
  PushUndoSnapshot();
  RefreshCanvas();
}

void PictureEditor::PushUndoSnapshot() { history.Push(WorkingBitmap); }

void PictureEditor::ResetHistory() {
  RestoreBitmap = Bitmap(DisplayBitmap.Width(), DisplayBitmap.Height());
  history.ResetHistory();
}

void PictureEditor::OnUndoClicked(const EditorContext& context) {
  if (history.StepBack()) ShowRestoredSnapshot(context);
}

void PictureEditor::OnRedoClicked(const EditorContext& context) {
  if (history.StepForward()) ShowRestoredSnapshot(context);
}

void PictureEditor::ShowRestoredSnapshot(const EditorContext& context) {
  if (!history.RestoreSnapshot(RestoreBitmap)) return;
  WorkingBitmap = RestoreBitmap;
  RefreshCanvas();
  StretchToSize(WorkingBitmap, EditedPicture.Width(), EditedPicture.Height(), EditedPicture);
  context.previewPicture = EditedPicture;
}

Answer PictureEditor::QuerySaveButtonChanges(const EditorContext& context,
                                             MessageButtons buttons) {
  if (!context.project.ButtonChanged) return Answer::No;
  const Answer answer = context.ui.Message(MessageKind::Question,
                                           messages.SaveButtonChangesAsTemplate, buttons,
                                           Answer::Yes);
  // A template that could not be written keeps the picture: the command
  // that asked stops as on Cancel, so the changes are not lost.
  if (answer == Answer::Yes && context.saveAsTemplate && !context.saveAsTemplate()) {
    return Answer::Cancel;
  }
  return answer;
}

}  // namespace glintex
