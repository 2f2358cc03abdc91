/*
 * Keeps a two-colour gradient's settings and rebuilds the colour ramp, and the pattern made from
 * it, after each setter call that changes a value. Setters return early on values equal to the
 * current ones, so version_ counts only real rebuilds.
 */
#include "generator/TGradient.h"

#include <algorithm>

#include "generator/GradientPattern.h"

namespace glintex {

TGradient::TGradient()
    : ramp_(colorBegin_, colorEnd_, shift_, reverse_),
      pattern_(MakeGradientPattern(ramp_, style_)) {}

void TGradient::SetColorBegin(Color c) {
  // Only the low 24 bits are kept, so colours that differ only above them compare equal and cause
  // no rebuild.
  c &= 0xFFFFFF;
  if (c == colorBegin_) return;
  colorBegin_ = c;
  Rebuild();
}

void TGradient::SetColorEnd(Color c) {
  c &= 0xFFFFFF;
  if (c == colorEnd_) return;
  colorEnd_ = c;
  Rebuild();
}

void TGradient::SetShift(int percent) {
  // Clamping comes before the comparison, so setting an out-of-range value twice rebuilds only
  // once.
  percent = std::clamp(percent, -GradientRamp::kMaxShift, GradientRamp::kMaxShift);
  if (percent == shift_) return;
  shift_ = percent;
  Rebuild();
}

void TGradient::SetReverse(bool on) {
  if (on == reverse_) return;
  reverse_ = on;
  Rebuild();
}

void TGradient::SetStyle(GradientStyle style) {
  if (style == style_) return;
  style_ = style;
  Rebuild();
}

void TGradient::Rebuild() {
  ramp_ = GradientRamp(colorBegin_, colorEnd_, shift_, reverse_);
  pattern_ = MakeGradientPattern(ramp_, style_);
  ++version_;
}

}  // namespace glintex
