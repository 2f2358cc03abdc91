/*
 * Slider dialog for brightness that also pushes an undo snapshot whenever it closes.
 */
#include "editor/BrightnessDialog.h"

#include "effects/Brightness.h"

namespace glintex {

BrightnessDialog::BrightnessDialog() : SliderDialog(effects::AdjustBrightness) {}

void BrightnessDialog::OnCloseQuery() { context().editor.PushUndoSnapshot(); }

}  // namespace glintex
