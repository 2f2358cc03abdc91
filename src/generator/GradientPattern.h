#pragma once
// The small picture a gradient style draws from its ramp: a fixed size per
// style (1 × 256 up to 512 × 512), every pixel one ramp entry. The button
// generator scales it to the button afterwards. Cost: one table look-up and a
// three-byte store per pixel, at most 262 144 pixels.
#include "generator/GradientRamp.h"
#include "generator/GradientStyle.h"
#include "picture/Bitmap.h"

namespace glintex {

struct PatternSize {
  int width;
  int height;
};

PatternSize GradientPatternSize(GradientStyle style);

Bitmap MakeGradientPattern(const GradientRamp& ramp, GradientStyle style);

}  // namespace glintex
