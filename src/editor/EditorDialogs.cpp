#include "editor/EditorDialogs.h"

namespace glintex {

void EditorDialogs::RunAdjustDialog(const AdjustContext& context, AdjustDialog& dialog,
                                    const Bitmap& copy) {
  PictureEditor& editor = context.editor;
  if (dialog.RunModal(context) != ModalResult::Ok) {
    editor.WorkingBitmap = copy;
    editor.RefreshCanvas();
  }
  // The release step of the tool current before the button, then the commit.
  editor.CommitByRelease(context.editorContext);
  editor.CurrentTool = kToolPointer;
  editor.atiCursor = kDefaultCursor;
}

void EditorDialogs::SpeedButton27Click(const AdjustContext& context) {
  context.editor.toolButtonDown = kToolPointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  RunAdjustDialog(context, fbrightnes, copy);
}

void EditorDialogs::SpeedButton28Click(const AdjustContext& context) {
  context.editor.toolButtonDown = kToolPointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  RunAdjustDialog(context, fontrast, copy);
}

void EditorDialogs::SpeedButton25Click(const AdjustContext& context) {
  context.editor.toolButtonDown = kToolPointer;
  frgb.source = context.editor.WorkingBitmap;
  frgb.DestImage = frgb.source;
  RunAdjustDialog(context, frgb, frgb.source);
}

void EditorDialogs::SpeedButton29Click(const AdjustContext& context) {
  context.editor.toolButtonDown = kToolPointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  fswap.ClearRadios();
  RunAdjustDialog(context, fswap, copy);
}

void EditorDialogs::SpeedButton21Click(const AdjustContext& context) {
  PictureEditor& editor = context.editor;
  editor.CurrentTool = kToolEffectsOpen;
  fcontrol.RunModal(context);
  editor.CurrentTool = kToolPointer;
  editor.atiCursor = kDefaultCursor;
}

}  // namespace glintex
