/*
 * The Contrast dialog: SliderDialog built with effects::AdjustContrast.
 */
#include "editor/ContrastDialog.h"

#include "effects/Contrast.h"

namespace glintex {

ContrastDialog::ContrastDialog() : SliderDialog(effects::AdjustContrast) {}

}  // namespace glintex
