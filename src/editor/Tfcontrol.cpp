/*
 * The effect names are copied and sorted once, and a list selection stores an index into that
 * sorted copy. BB2Click runs the selected effect with tb1's value on WorkingBitmap, commits it and
 * marks the button changed. Closing the dialog resets the pointer state and sets the tool to
 * kToolEffectsClosing.
 */
#include "editor/Tfcontrol.h"

#include <algorithm>

namespace glintex {

Tfcontrol::Tfcontrol()
    : ModalDialog(false), items_(effects::kEffectNames.begin(), effects::kEffectNames.end()) {
  std::sort(items_.begin(), items_.end());
}

void Tfcontrol::efectboxSelect(int index) {
  // An out-of-range index stores -1, which makes BB2Click do nothing.
  index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

void Tfcontrol::BB2Click() {
  if (index_ < 0 || !IsOpen()) return;
  PictureEditor& editor = context().editor;
  effects::RunEffect(effects::EffectUpperName(items_[index_]), tb1(), editor.WorkingBitmap,
                     context().random);
  editor.CommitByRelease(context().editorContext);
  context().project.ButtonChanged = true;
}

void Tfcontrol::SpeedButton24Click() {
  if (IsOpen()) context().editor.SpeedButton24Click(context().editorContext);
}

void Tfcontrol::SpeedButton23Click() {
  if (IsOpen()) context().editor.SpeedButton23Click(context().editorContext);
}

void Tfcontrol::FormCloseQuery() {
  PictureEditor& editor = context().editor;
  editor.toolButtonDown = kToolPointer;
  editor.MouseDrawing = false;
  editor.CurrentTool = kToolEffectsClosing;
}

}  // namespace glintex
