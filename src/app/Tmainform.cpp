#include "app/Tmainform.h"

namespace glintex {

void Tmainform::sbtranspClick() {
  shell.opacity = ShellState::kTranslucentOpacity;
  shell.translucent = !shell.translucent;
}

void Tmainform::HintChanged(const std::string& hint) {
  if (hint == shell.currentHint) return;
  shell.currentHint = hint;
  if (hint != kHintPalette) shell.paletteReadoutGrey = true;
  if (hint != kHintCanvas) shell.statusPanels[1].clear();
  shell.SlikaAVisible = hint != kHintPreview;
}

}  // namespace glintex
