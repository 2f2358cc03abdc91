#pragma once
// The Effects tool window: a sorted list of the eighteen effects (`effectList`),
// a strength bar `strengthBar` (0..10, 1 at first) with its value read out,
// the editor's undo and redo, Close and Apply. Each Apply runs the chosen
// effect on WorkingBitmap and commits it as one undo step. The window is made
// once; the chosen entry, the strength and the "Transparent" box (unchecked
// at first) keep their values between openings.
#include <string>
#include <vector>

#include "editor/ModalDialog.h"
#include "editor/TrackBar.h"
#include "effects/EffectList.h"

namespace glintex {

class EffectsDialog : public ModalDialog {
 public:
  EffectsDialog();
  const char* Kind() const override { return "EffectsDialog"; }

  // The list's entries in their sorted order.
  const std::vector<std::string>& effectNames() const { return items_; }
  // The selected entry, -1 for none (as at start).
  int selectedEffect() const { return index_; }
  // The user selects an entry (-1 clears the selection).
  void OnEffectSelected(int index);

  // The strength v, and its read-out beside the bar.
  int strength() const { return strengthBar_.Position(); }
  std::string strengthText() const { return std::to_string(strength()); }
  // The user moves the bar; v follows it (SetStrength).
  void SetStrength(int position) { strengthBar_.SetPosition(position); }

  // Apply: nothing without a selected entry; otherwise the effect on
  // WorkingBitmap with v, committed (PictureEditor::Commit), and the button
  // marked changed.
  void OnApplyClicked();
  // Close.
  void OnCloseClicked() { Close(ModalResult::Cancel); }
  // The picture buttons: the editor's undo and redo.
  void OnUndoClicked();
  void OnRedoClicked();

 protected:
  // On closing: the pointer button shown pressed, MouseDrawing cleared, and
  // the window marked as closing until the Effects button sets the pointer.
  void OnCloseQuery() override;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
  TrackBar strengthBar_{effects::kEffectStrengthMin, effects::kEffectStrengthMax, 1};
};

}  // namespace glintex
