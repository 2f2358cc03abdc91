/*
 * Holds the effects window's sorted list, its selection and its strength. Apply runs the chosen
 * effect on the editor's WorkingBitmap and commits it. Apply, Undo and Redo act only while the
 * dialog is open, because context() is set only during RunModal.
 */
#include "editor/EffectsDialog.h"

#include <algorithm>

namespace glintex {

EffectsDialog::EffectsDialog()
    : ModalDialog(false), items_(effects::kEffectNames.begin(), effects::kEffectNames.end()) {
  std::sort(items_.begin(), items_.end());
}

void EffectsDialog::OnEffectSelected(int index) {
  // Any index outside the list, -1 included, clears the selection.
  index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

void EffectsDialog::OnApplyClicked() {
  if (index_ < 0 || !IsOpen()) return;
  PictureEditor& editor = context().editor;
  effects::RunEffect(effects::EffectUpperName(items_[index_]), strength(), editor.WorkingBitmap,
                     context().random);
  editor.Commit(context().editorContext);
  context().project.ButtonChanged = true;
}

void EffectsDialog::OnUndoClicked() {
  if (IsOpen()) context().editor.OnUndoClicked(context().editorContext);
}

void EffectsDialog::OnRedoClicked() {
  if (IsOpen()) context().editor.OnRedoClicked(context().editorContext);
}

void EffectsDialog::OnCloseQuery() {
  PictureEditor& editor = context().editor;
  editor.toolButtonDown = Tool::Pointer;
  editor.MouseDrawing = false;
  // Closing still differs from Closed, so ActiveTool keeps giving no tool until OnEffectsClicked's
  // cleanup sets Closed.
  editor.effectsWindow = EffectsWindowState::Closing;
}

}  // namespace glintex
