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

class Tfrgb : public AdjustDialog {
 public:
  enum class Bar { rtb, gtb, btb };

  const char* Kind() const override { return "Tfrgb"; }

  Bitmap source;
  Bitmap DestImage;  // the result, in the hidden picture box
  // The read-only edits beside the bars: "+5", "0", "-5".
  std::string red = "0";
  std::string ged = "0";
  std::string bed = "0";

  int Position(Bar bar) const { return BarOf(bar).Position(); }
  // The user moves a bar: rtbChange runs when the position changes.
  void SetBar(Bar bar, int position) {
    if (BarOf(bar).SetPosition(position)) rtbChange();
  }
  // The change handler of all three bars: the edits' texts, then
  // DestImage := source with the offsets, WorkingBitmap := DestImage, redraw.
  void rtbChange();

 protected:
  // The bars to 0, then the change handler once.
  void FormShow() override;

 private:
  TrackBar& BarOf(Bar bar) { return bar == Bar::rtb ? rtb_ : bar == Bar::gtb ? gtb_ : btb_; }
  const TrackBar& BarOf(Bar bar) const {
    return bar == Bar::rtb ? rtb_ : bar == Bar::gtb ? gtb_ : btb_;
  }

  TrackBar rtb_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
  TrackBar gtb_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
  TrackBar btb_{effects::kAdjustmentMin, effects::kAdjustmentMax, 0};
};

}  // namespace glintex
