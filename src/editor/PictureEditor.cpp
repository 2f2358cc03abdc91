// Entering the editor, the commit step and the undo history's handlers.
#include "editor/PictureEditor.h"

#include "editor/CanvasGeometry.h"

namespace glintex {

std::string PictureSizeText(const Bitmap& picture) {
  return std::to_string(picture.Width()) + " X " + std::to_string(picture.Height());
}

PictureEditor::PictureEditor() : RestoreBitmap(kCanvasSide, kCanvasSide) {}

void PictureEditor::ReadFromSettings(const TSettings& settings) {
  panelslikaColor = settings.panelslika & 0xFFFFFF;
}

void PictureEditor::WriteToSettings(TSettings& settings) const {
  settings.panelslika = panelslikaColor;
}

void PictureEditor::EnterEditor(const EditorContext& context) {
  context.project.ButtonChanged = true;
  context.statusPanels[0] = PictureSizeText(EditedPicture);
  EditorShown = true;
  if (!KeepPicture) context.paintNewButton();
  KeepPicture = false;
  context.sbprevEnabled = false;
  context.sbnextEnabled = false;
  palette.scbsvetlostChange(palette.scbsvetlost());
  context.pages.page = MainPage::Editor;
  context.imagezoom = EditedPicture;
  context.previewColor = context.newButtonBackdrop;
  if (!HistoryStarted) history.StartHistory();
  HistoryStarted = true;
  ShowInEditor();
  if (context.placeFloatingWindows) context.placeFloatingWindows();
  context.sb13Enabled = true;
}

void PictureEditor::ShowInEditor() {
  const int width = EditedPicture.Width();
  const int height = EditedPicture.Height();
  const CanvasZoom zoom = ZoomFor(width, height);
  ZoomScale = zoom.ZoomScale;
  if (!StretchToSize(EditedPicture, zoom.size.width, zoom.size.height, WorkingBitmap)) {
    WorkingBitmap = Bitmap();  // an empty picture gives an empty canvas
  }
  atiPosition = CanvasPlacement(zoom.size, panelSize, width > height);
  RefreshCanvas();
  naloziundo();
}

void PictureEditor::RefreshCanvas() {
  DisplayBitmap = WorkingBitmap;
  displayDirty = {0, 0, DisplayBitmap.Width(), DisplayBitmap.Height()};
  drawn_ = {};
}

void PictureEditor::CommitWorkingBitmap(const EditorContext& context) {
  // A failed reduction (an empty canvas) leaves EditedPicture as it was.
  StretchToSize(WorkingBitmap, EditedPicture.Width(), EditedPicture.Height(), EditedPicture);
  context.imagezoom = EditedPicture;
  naloziundo();
  RefreshCanvas();
}

void PictureEditor::naloziundo() { history.Push(WorkingBitmap); }

void PictureEditor::ResetHistory() {
  RestoreBitmap = Bitmap(DisplayBitmap.Width(), DisplayBitmap.Height());
  history.ResetHistory();
}

void PictureEditor::SpeedButton24Click(const EditorContext& context) {
  if (history.StepBack()) ShowRestoredSnapshot(context);
}

void PictureEditor::SpeedButton23Click(const EditorContext& context) {
  if (history.StepForward()) ShowRestoredSnapshot(context);
}

void PictureEditor::ShowRestoredSnapshot(const EditorContext& context) {
  if (!history.RestoreSnapshot(RestoreBitmap)) return;
  WorkingBitmap = RestoreBitmap;
  RefreshCanvas();
  StretchToSize(WorkingBitmap, EditedPicture.Width(), EditedPicture.Height(), EditedPicture);
  context.imagezoom = EditedPicture;
}

Answer PictureEditor::QuerySaveButtonChanges(const EditorContext& context,
                                             MessageButtons buttons) {
  if (!context.project.ButtonChanged) return Answer::No;
  const Answer answer = context.ui.Message(MessageKind::Question,
                                           messages.Savebuttonchangesastemplate, buttons,
                                           Answer::Yes);
  // A template that could not be written keeps the picture: the command
  // that asked stops as on Cancel, so the changes are not lost.
  if (answer == Answer::Yes && context.saveAsTemplate && !context.saveAsTemplate()) {
    return Answer::Cancel;
  }
  return answer;
}

}  // namespace glintex
