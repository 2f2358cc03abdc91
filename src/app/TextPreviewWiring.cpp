// The main window's handlers of the editor's Text and Preview buttons, and
// the context the Preview window's handlers work in.
#include "app/MainForm.h"

namespace glintex {

void MainForm::OnTextClicked() {
  const EditorContext editorContext = EditorPageContext();
  const AdjustContext context{ui_, editor, project, *random_, editorContext};
  glintex::RunTextDialog(context, textDialog);
}

void MainForm::OnPreviewClicked() { glintex::OpenPreview(PicturePreviewContext()); }

PreviewContext MainForm::PicturePreviewContext() {
  return {.ui = ui_,
          .picture = shell.previewPicture,
          .previewVisible = shell.previewWindowVisible,
          .previewColor = shell.previewWindowColor,
          .PreviewWanted = shell.PreviewWanted,
          .canvasPanelColor = editor.canvasPanelColor};
}

}  // namespace glintex
