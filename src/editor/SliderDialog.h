#pragma once
// Brightness and Contrast: one track bar `adjustmentBar` (-255..255) whose every move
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

  int SliderPosition() const { return slider_.Position(); }
  // The user moves the bar: OnSliderChange runs when the position changes.
  void SetSliderPosition(int position) {
    if (slider_.SetPosition(position)) OnSliderChange();
  }
  // result := base adjusted by the bar; WorkingBitmap := result, the canvas
  // redrawn, the button marked changed.
  void OnSliderChange();

 protected:
  using Adjustment = void (*)(Bitmap&, int);
  explicit SliderDialog(Adjustment adjust) : adjust_(adjust) {}

  // base and result := WorkingBitmap, then the bar to 0.
  void OnShow() override;

 private:
  Adjustment adjust_;
  TrackBar slider_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
};

}  // namespace glintex
