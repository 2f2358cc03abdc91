/*
 * Applies one of the kChannelSwaps to `work`, a copy of the working picture taken at FormShow,
 * then writes it back to the editor, redraws and calls naloziundo.
 */
#include "editor/Tfswap.h"

#include <string>

namespace glintex {

std::string Tfswap::RadioText(int index) {
  return "RGB to " + std::string(effects::ChannelSwapLetters(effects::kChannelSwaps[index]));
}

void Tfswap::FormShow() { work = context().editor.WorkingBitmap; }

void Tfswap::R1Click(int index) {
  // A click on the already checked radio does nothing. Each new choice swaps `work` again, so a
  // swap acts on the previous swap's result, not on the picture FormShow copied.
  if (index < 0 || index >= kRadioCount || R[index] || !IsOpen()) return;
  ClearRadios();
  R[index] = true;
  effects::SwapChannels(work, effects::kChannelSwaps[index]);
  PictureEditor& editor = context().editor;
  editor.WorkingBitmap = work;
  editor.RefreshCanvas();
  editor.naloziundo();
}

}  // namespace glintex
