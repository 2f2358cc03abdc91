/*
 * The Brightness dialog is a SliderDialog using effects::AdjustBrightness, and closing it calls
 * naloziundo.
 */
#include "editor/Tfbrightnes.h"

#include "effects/Brightness.h"

namespace glintex {

Tfbrightnes::Tfbrightnes() : SliderDialog(effects::AdjustBrightness) {}

void Tfbrightnes::FormCloseQuery() { context().editor.naloziundo(); }

}  // namespace glintex
