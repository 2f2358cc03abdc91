#pragma once
// The RGB Values dialog's pixel work and the texts of its three edits.
#include <string>

#include "effects/AdjustmentRange.h"
#include "picture/Bitmap.h"

namespace glintex::effects {

struct RgbOffset {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// result := source with every pixel's channels moved by the offsets and
// clamped. Always computed from `source`, so moving a bar back to 0 restores
// the channel exactly. Offsets are limited to -255..255. `result` takes the
// source's size (reallocated only when it differs); its transparency marks
// are left alone. Cost: one pass over the source.
void OffsetRgb(const Bitmap& source, RgbOffset offset, Bitmap& result);

// An edit's text: "+5" for 5, "0" for 0, "-5" for -5.
std::string RgbOffsetText(int value);

}  // namespace glintex::effects
