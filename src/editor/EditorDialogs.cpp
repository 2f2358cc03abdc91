/*
 * Runs the editor's adjustment dialogs and its effects window around the shared WorkingBitmap.
 * Each adjustment handler shows the pointer button pressed, takes a restore copy and hands off to
 * RunAdjustDialog. RunAdjustDialog puts the copy back unless the result is OK, commits and selects
 * the pointer. The effects window instead marks itself open, so ActiveTool gives no tool for the
 * canvas until the window is gone.
 */
#include "editor/EditorDialogs.h"

namespace glintex {

void EditorDialogs::RunAdjustDialog(const AdjustContext& context, AdjustDialog& dialog,
                                    const Bitmap& copy) {
  PictureEditor& editor = context.editor;
  // Any result but Ok (Cancel, or a window that went away without closing the dialog) restores the
  // copy before the commit.
  if (dialog.RunModal(context) != ModalResult::Ok) {
    editor.WorkingBitmap = copy;
    editor.RefreshCanvas();
  }
  // A press of the tool current before the button ends, then the commit.
  editor.Commit(context.editorContext);
  editor.CurrentTool = Tool::Pointer;
  editor.canvasCursor = EditorCursor::Arrow;
}

void EditorDialogs::OnBrightnessClicked(const AdjustContext& context) {
  context.editor.toolButtonDown = Tool::Pointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  RunAdjustDialog(context, brightnessDialog, copy);
}

void EditorDialogs::OnContrastClicked(const AdjustContext& context) {
  context.editor.toolButtonDown = Tool::Pointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  RunAdjustDialog(context, contrastDialog, copy);
}

void EditorDialogs::OnRgbValuesClicked(const AdjustContext& context) {
  context.editor.toolButtonDown = Tool::Pointer;
  // The dialog's source doubles as the restore copy, taken before the dialog is shown.
  rgbValuesDialog.source = context.editor.WorkingBitmap;
  rgbValuesDialog.DestImage = rgbValuesDialog.source;
  RunAdjustDialog(context, rgbValuesDialog, rgbValuesDialog.source);
}

void EditorDialogs::OnSwapColorsClicked(const AdjustContext& context) {
  context.editor.toolButtonDown = Tool::Pointer;
  const Bitmap copy = context.editor.WorkingBitmap;
  // The swap dialog's radio choices start clear at each opening.
  swapColorsDialog.ClearRadios();
  RunAdjustDialog(context, swapColorsDialog, copy);
}

void EditorDialogs::OnEffectsClicked(const AdjustContext& context) {
  PictureEditor& editor = context.editor;
  editor.effectsWindow = EffectsWindowState::Open;
  // However the showing ends (a throwing window included), the canvas gets
  // the pointer back.
  struct GiveCanvasBack {
    PictureEditor& editor;
    ~GiveCanvasBack() {
      editor.effectsWindow = EffectsWindowState::Closed;
      editor.CurrentTool = Tool::Pointer;
      editor.canvasCursor = EditorCursor::Arrow;
    }
  } giveBack{editor};
  effectsDialog.RunModal(context);
}

}  // namespace glintex
