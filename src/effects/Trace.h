#pragma once
// "Trace": outlines where colours change, in black.
//
// A copy of the picture reduced to a fixed 256-colour palette (3 bits red,
// 3 green, 2 blue) gives the index picture I, which never changes during the
// effect. Two values live through all passes: the flag `seen` (false at the
// start) and the index F. A test of pixel P against a neighbour N does
// nothing when I(N) = I(P); otherwise, when `seen` is false, F := I(N),
// seen := true and P is painted black; otherwise N is painted black when
// I(P) = F, and P when not.
//  - Forward, every pass: rows 0..H − 2, columns 0..W − 3, left to right:
//    test against (x + 1, y), then against (x, y + 1).
//  - Backward, every pass from the second on: rows H − 1 down to 1, columns
//    W − 1 down to 2: test against (x − 1, y), then against (x, y − 1).
//
// Trace with strength v runs 5·v passes (v = 0 changes nothing). From the
// second pass on I, `seen` and F are fixed and painting black is idempotent,
// so every pass after the second paints exactly what the second did: Trace
// runs the first two and skips the rest, with the same result.
// Cost: building I plus two passes over the picture.
#include <cstdint>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex::effects {

struct TraceState {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> index;  // I, row by row
  bool seen = false;
  std::uint8_t f = 0;
};

// The palette index of a colour.
constexpr std::uint8_t TracePaletteIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint8_t>((red & 0xE0) | ((green & 0xE0) >> 3) | (blue >> 6));
}

// I of `picture`, with `seen` false.
TraceState StartTrace(const Bitmap& picture);

// Pass number `pass` (1 for the first) on a picture of the state's size.
void TracePass(Bitmap& picture, TraceState& state, int pass);

void Trace(Bitmap& picture, int v);

}  // namespace glintex::effects
