/*
 * Turns a ramp and a style into a small bitmap whose size GradientPatternSize fixes per style.
 * Each style's index formula maps a pixel to one ramp entry, and each size is chosen so that its
 * formula stays within 0..255.
 */
#include "generator/GradientPattern.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace glintex {
namespace {

// Distance from the centre lines of a 256-pixel side: 127..0 then 0..127.
constexpr int FromCentre(int t) { return t <= 127 ? 127 - t : t - 128; }

// Distance from the middle of a 512-pixel reflected side: 255..0 then 0..255.
constexpr int FromMiddle(int t) { return t <= 255 ? 255 - t : t - 256; }

// Paints every pixel with the ramp entry `index(x, y)`. The lambda is inlined
// per style, so the loop stays a plain look-up and store.
template <typename IndexOf>
void Paint(Bitmap& out, const GradientRamp& ramp, IndexOf index) {
  const int width = out.Width();
  const int height = out.Height();
  for (int y = 0; y < height; ++y) {
    // Each row is packed as three bytes per pixel, written straight from the ramp's byte triple.
    std::uint8_t* p = out.Row(y);
    for (int x = 0; x < width; ++x, p += 3) {
      const int i = index(x, y);
      assert(i >= 0 && i < GradientRamp::kSize);
      std::memcpy(p, ramp.Rgb(i), 3);
    }
  }
}

}  // namespace

PatternSize GradientPatternSize(GradientStyle style) {
  switch (style) {
    case GradientStyle::LinearVertical: return {1, 256};
    case GradientStyle::LinearHorizontal: return {256, 1};
    case GradientStyle::Diamond: return {256, 256};
    case GradientStyle::Butterfly: return {256, 256};
    case GradientStyle::RadialRectangle: return {512, 512};
    case GradientStyle::DiagonalForward: return {128, 129};
    case GradientStyle::DiagonalBackward: return {128, 129};
    case GradientStyle::ReflectedHorizontal: return {1, 512};
    case GradientStyle::ReflectedVertical: return {512, 1};
    case GradientStyle::ArrowLeft: return {129, 256};
    case GradientStyle::ArrowRight: return {129, 256};
    case GradientStyle::ArrowUp: return {256, 129};
    case GradientStyle::ArrowDown: return {256, 129};
  }
  // Reached only for a value outside the named enumerators; it falls back to the LinearVertical
  // size.
  return {1, 256};
}

Bitmap MakeGradientPattern(const GradientRamp& ramp, GradientStyle style) {
  // The size and the formula below must agree, because a formula given a larger picture would
  // reach past entry 255 and trip the assert.
  const PatternSize size = GradientPatternSize(style);
  Bitmap out(size.width, size.height);
  switch (style) {
    case GradientStyle::LinearVertical:
      Paint(out, ramp, [](int, int y) { return y; });
      break;
    case GradientStyle::LinearHorizontal:
      Paint(out, ramp, [](int x, int) { return x; });
      break;
    case GradientStyle::Diamond:
      // Starts at 1: the centre never takes entry 0.
      Paint(out, ramp, [](int x, int y) { return 1 + FromCentre(x) + FromCentre(y); });
      break;
    case GradientStyle::Butterfly:
      // The lower-left quarter sits one entry lower than the other three.
      Paint(out, ramp, [](int x, int y) {
        // Example: x 0, y 255 is lower-left, so the index is 127 + 127 - 127 = 127, while x 255, y
        // 255 gives 128 + 127 - 127 = 128. Indices span 0..254 in that quarter and 1..255
        // elsewhere.
        const int base = (x <= 127 && y >= 128) ? 127 : 128;
        return base + FromCentre(y) - FromCentre(x);
      });
      break;
    case GradientStyle::RadialRectangle:
      // This is the distance to the nearest edge: 0 on the border and 255 at the centre, where x
      // 255, y 255 gives min(255, 256, 255, 256).
      Paint(out, ramp, [](int x, int y) { return std::min({x, 511 - x, y, 511 - y}); });
      break;
    case GradientStyle::DiagonalForward:
      Paint(out, ramp, [](int x, int y) { return x + y; });
      break;
    case GradientStyle::DiagonalBackward:
      // The +127 keeps the top-right pixel (x 127, y 0) at entry 0; the bottom-left pixel (x 0, y
      // 128) reaches 255.
      Paint(out, ramp, [](int x, int y) { return 127 + y - x; });
      break;
    case GradientStyle::ReflectedHorizontal:
      Paint(out, ramp, [](int, int y) { return FromMiddle(y); });
      break;
    case GradientStyle::ReflectedVertical:
      Paint(out, ramp, [](int x, int) { return FromMiddle(x); });
      break;
    case GradientStyle::ArrowLeft:
      // At the tip (x 128 on the centre rows) the index is 0; at x 0 on the top row it is 128 +
      // 127 = 255.
      Paint(out, ramp, [](int x, int y) { return 128 + FromCentre(y) - x; });
      break;
    case GradientStyle::ArrowRight:
      Paint(out, ramp, [](int x, int y) { return x + FromCentre(y); });
      break;
    case GradientStyle::ArrowUp:
      Paint(out, ramp, [](int x, int y) { return 128 + FromCentre(x) - y; });
      break;
    case GradientStyle::ArrowDown:
      Paint(out, ramp, [](int x, int y) { return y + FromCentre(x); });
      break;
  }
  return out;
}

}  // namespace glintex
