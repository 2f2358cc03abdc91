// The editor bar's Open and New, and the Button sub-page's "Edit Normal
// Button" / "Edit Mouse Over Button".
#include <exception>

#include "editor/EditablePicture.h"
#include "editor/PictureEditor.h"

namespace glintex {
namespace {

// Reads `file` for the editor; reports a failure and returns nothing.
std::optional<Bitmap> ReadOrReport(const EditorContext& context, const std::string& file) {
  try {
    return ReadEditablePicture(file);
  } catch (const std::exception& e) {
    context.ui.ReportError(e.what());
    return std::nullopt;
  }
}

}  // namespace

void PictureEditor::OnOpenClicked(const EditorContext& context) {
  const std::optional<std::string> file = context.ui.ChooseOpenFile("", messages.OpenPictureFilter(), "");
  if (!file) return;
  // Only the known extensions are read; any other name keeps the picture.
  if (PictureFormatFromExtension(*file)) {
    std::optional<Bitmap> picture = ReadOrReport(context, *file);
    if (!picture) return;
    EditedPicture = std::move(*picture);
  }
  KeepPicture = true;
  EnterEditor(context);
}

void PictureEditor::DropPicture(const EditorContext& context) {
  EditorShown = false;
  context.statusPanels[0].clear();
  context.statusPanels[1].clear();
  context.previewVisible = false;
  ResetHistory();
  HistoryStarted = false;
  context.workshopNextEnabled = true;
  toolButtonDown = Tool::Pointer;
}

void PictureEditor::OnNewClicked(const EditorContext& context) {
  if (QuerySaveButtonChanges(context, MessageButtons::YesNoCancel) == Answer::Cancel) return;
  context.saveAsButtonEnabled = false;
  DropPicture(context);
  context.pages.page = MainPage::NewButton;
}

void PictureEditor::OnEditTemplateClicked(const EditorContext& context,
                                          const std::string& templateFile) {
  // Read first, so that a missing or damaged template changes nothing.
  if (templateFile.empty()) {
    context.ui.ReportError(messages.NoTemplateChosen);
    return;
  }
  std::optional<Bitmap> picture = ReadOrReport(context, templateFile);
  if (!picture) return;
  history.StartOverAtSlotZero();
  CurrentTool = Tool::Pointer;
  toolButtonDown = Tool::Pointer;
  canvasCursor = EditorCursor::Arrow;
  context.showWorkshop();
  KeepPicture = true;
  EditedPicture = std::move(*picture);
  context.statusPanels[0] = PictureSizeText(EditedPicture);
  EnterEditor(context);
}

}  // namespace glintex
