/*
 * Keeps the gradient settings and the ramp and pattern made from them. Each setter normalises its
 * value and returns early when nothing changed; otherwise it calls Rebuild, which remakes the
 * ramp, then the pattern, and bumps the version.
 */
#include "generator/Gradient.h"

#include <algorithm>

#include "generator/GradientPattern.h"

namespace glintex {

Gradient::Gradient()
    : ramp_(colorBegin_, colorEnd_, shift_, reverse_),
      pattern_(MakeGradientPattern(ramp_, style_)) {}

void Gradient::SetColorBegin(Color c) {
  c &= 0xFFFFFF;
  if (c == colorBegin_) return;
  colorBegin_ = c;
  Rebuild();
}

void Gradient::SetColorEnd(Color c) {
  c &= 0xFFFFFF;
  if (c == colorEnd_) return;
  colorEnd_ = c;
  Rebuild();
}

void Gradient::SetShift(int percent) {
  percent = std::clamp(percent, -GradientRamp::kMaxShift, GradientRamp::kMaxShift);
  if (percent == shift_) return;
  shift_ = percent;
  Rebuild();
}

void Gradient::SetReverse(bool on) {
  if (on == reverse_) return;
  reverse_ = on;
  Rebuild();
}

void Gradient::SetStyle(GradientStyle style) {
  if (style == style_) return;
  style_ = style;
  Rebuild();
}

void Gradient::Rebuild() {
  // The ramp comes first because the pattern is painted from the new ramp.
  ramp_ = GradientRamp(colorBegin_, colorEnd_, shift_, reverse_);
  pattern_ = MakeGradientPattern(ramp_, style_);
  ++version_;
}

}  // namespace glintex
