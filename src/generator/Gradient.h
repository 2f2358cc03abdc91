#pragma once
// The gradient component of the button generator: two colours, a shift, a
// reverse flag and a style make a 256-colour ramp and a style pattern. Every
// change of a setting rebuilds both at once (at most 512 × 512 pixels, for
// RadialRectangle); setting a value it already has costs nothing. Version()
// counts the rebuilds, so a caller can tell whether the pattern changed.
#include <cstdint>

#include "generator/GradientRamp.h"
#include "generator/GradientStyle.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"

namespace glintex {

class Gradient {
 public:
  // Starts as the generator page does: white to 0xC08000, no shift, not
  // reversed, LinearVertical.
  Gradient();

  Color ColorBegin() const { return colorBegin_; }
  Color ColorEnd() const { return colorEnd_; }
  int Shift() const { return shift_; }
  bool Reverse() const { return reverse_; }
  GradientStyle Style() const { return style_; }

  // Colours keep their low 24 bits. The shift is a percentage clamped to
  // -100..100.
  void SetColorBegin(Color c);
  void SetColorEnd(Color c);
  void SetShift(int percent);
  void SetReverse(bool on);
  void SetStyle(GradientStyle style);

  const GradientRamp& Ramp() const { return ramp_; }
  const Bitmap& Pattern() const { return pattern_; }

  // Makes `target` an exact copy of the pattern, in the pattern's size.
  void CopyPatternTo(Bitmap& target) const { target = pattern_; }

  // Number of rebuilds since construction; unchanged by setting a value the
  // component already has.
  std::uint64_t Version() const { return version_; }

 private:
  void Rebuild();

  Color colorBegin_ = 0xFFFFFF;
  Color colorEnd_ = 0xC08000;
  int shift_ = 0;
  bool reverse_ = false;
  GradientStyle style_ = GradientStyle::LinearVertical;
  GradientRamp ramp_;
  Bitmap pattern_;
  std::uint64_t version_ = 0;
};

}  // namespace glintex
