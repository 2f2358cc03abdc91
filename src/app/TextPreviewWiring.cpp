// The main window's handlers of the editor's Text and Preview buttons, and
// the context the Preview window's handlers work in.
#include "app/Tmainform.h"

namespace glintex {

void Tmainform::sbtextClick() {
  const EditorContext editorContext = EditorCtx();
  const AdjustContext context{ui_, editor, project, *random_, editorContext};
  glintex::sbtextClick(context, ftext);
}

void Tmainform::SpeedButton17Click() { glintex::SpeedButton17Click(PreviewCtx()); }

PreviewContext Tmainform::PreviewCtx() {
  return {.ui = ui_,
          .imagezoom = shell.previewPicture,
          .previewVisible = shell.previewWindowVisible,
          .previewColor = shell.previewWindowColor,
          .PreviewWanted = shell.PreviewWanted,
          .panelslikaColor = editor.panelslikaColor};
}

}  // namespace glintex
