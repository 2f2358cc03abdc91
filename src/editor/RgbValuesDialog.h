#pragma once
// The RGB Values dialog: three bars (-255..255) add to the red, green and
// blue of every pixel of the source picture; the edits show the three values.
// The main window fills `source` and `DestImage` before showing it. Moving a
// bar does not mark the button changed.
#include <string>

#include "editor/ModalDialog.h"
#include "editor/TrackBar.h"
#include "effects/AdjustmentRange.h"
#include "picture/Bitmap.h"

namespace glintex {

class RgbValuesDialog : public AdjustDialog {
 public:
  enum class Bar { Red, Green, Blue };

  const char* Kind() const override { return "RgbValuesDialog"; }

  Bitmap source;
  Bitmap DestImage;  // the result, in the hidden picture box
  // The read-only edits beside the bars: "+5", "0", "-5".
  std::string redText = "0";
  std::string greenText = "0";
  std::string blueText = "0";

  int Position(Bar bar) const { return BarOf(bar).Position(); }
  // The user moves a bar: OnBarChange runs when the position changes.
  void SetBar(Bar bar, int position) {
    if (BarOf(bar).SetPosition(position)) OnBarChange();
  }
  // The change handler of all three bars: the edits' texts, then
  // DestImage := source with the offsets, WorkingBitmap := DestImage, redraw.
  void OnBarChange();

 protected:
  // The bars to 0, then the change handler once.
  void OnShow() override;

 private:
  TrackBar& BarOf(Bar bar) { return bar == Bar::Red ? redBar_ : bar == Bar::Green ? greenBar_ : blueBar_; }
  const TrackBar& BarOf(Bar bar) const {
    return bar == Bar::Red ? redBar_ : bar == Bar::Green ? greenBar_ : blueBar_;
  }

  TrackBar redBar_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
  TrackBar greenBar_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
  TrackBar blueBar_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
};

}  // namespace glintex
