#pragma once
// The generator design the export benchmarks paint their templates from: a
// 100 x 25 button with a border, rounded corners and the anti-alias pass.
#include "generator/PaintButton.h"

namespace glintex {

inline PaintButtonSettings BenchRoundedDesign() {
  PaintButtonSettings design;
  design.width = 100;
  design.height = 25;
  design.borderWidth = 1;
  design.cornerX = 8;
  design.cornerY = 2;
  design.antialias = true;
  design.styleIndex = 0;
  return design;
}

}  // namespace glintex
