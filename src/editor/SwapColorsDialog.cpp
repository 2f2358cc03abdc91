/*
 * Showing the dialog copies WorkingBitmap into work. Each radio click then swaps work's channels
 * in place, so successive swaps build on each other, and the result is shown and pushed as an undo
 * snapshot.
 */
#include "editor/SwapColorsDialog.h"

#include <string>

namespace glintex {

std::string SwapColorsDialog::RadioText(int index) {
  return "RGB to " + std::string(effects::ChannelSwapLetters(effects::kChannelSwaps[index]));
}

void SwapColorsDialog::OnShow() { work = context().editor.WorkingBitmap; }

void SwapColorsDialog::OnRadioClicked(int index) {
  // A repeat click, an out-of-range index or a closed dialog does nothing.
  if (index < 0 || index >= kRadioCount || radioChecked[index] || !IsOpen()) return;
  ClearRadios();
  radioChecked[index] = true;
  effects::SwapChannels(work, effects::kChannelSwaps[index]);
  PictureEditor& editor = context().editor;
  editor.WorkingBitmap = work;
  editor.RefreshCanvas();
  editor.PushUndoSnapshot();
}

}  // namespace glintex
