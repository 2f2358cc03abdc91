#pragma once
// Brightness and Contrast: one track bar `sbs` (-255..255) whose every move
// recomputes the result picture from the base picture taken when the dialog
// was shown, so moves never accumulate, and shows it on the canvas.
#include "editor/ModalDialog.h"
#include "editor/TrackBar.h"
#include "effects/AdjustmentRange.h"
#include "picture/Bitmap.h"

namespace glintex {

class SliderDialog : public AdjustDialog {
 public:
  // The pictures the dialog keeps: WorkingBitmap as shown, and its adjustment.
  Bitmap base;
  Bitmap result;

  int sbs() const { return sbs_.Position(); }
  // The user moves the bar: sbsChange runs when the position changes.
  void SetSbs(int position) {
    if (sbs_.SetPosition(position)) sbsChange();
  }
  // result := base adjusted by the bar; WorkingBitmap := result, the canvas
  // redrawn, the button marked changed.
  void sbsChange();

 protected:
  using Adjustment = void (*)(Bitmap&, int);
  explicit SliderDialog(Adjustment adjust) : adjust_(adjust) {}

  // base and result := WorkingBitmap, then the bar to 0.
  void FormShow() override;

 private:
  Adjustment adjust_;
  TrackBar sbs_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
};

}  // namespace glintex
