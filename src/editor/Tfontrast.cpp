/*
 * The Contrast dialog is a SliderDialog that applies effects::AdjustContrast at each slider
 * position.
 */
#include "editor/Tfontrast.h"

#include "effects/Contrast.h"

namespace glintex {

Tfontrast::Tfontrast() : SliderDialog(effects::AdjustContrast) {}

}  // namespace glintex
