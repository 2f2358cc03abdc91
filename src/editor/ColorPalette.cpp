/*
 * Holds the palette's state. Wheel mouse handlers track the sample under the cursor and, while a
 * press lasts, copy it into the foreground (left button) or background (right button). A
 * brightness change drops the cached wheel image, and WheelImage repaints it on demand from a
 * geometry built on first use.
 */
#include "editor/ColorPalette.h"

#include <algorithm>

#include "ui/ColorChoice.h"

namespace glintex {

// Fills the read-out with "255"; the wheel is not painted until first asked for.
ColorPalette::ColorPalette() { OnWheelBrightnessChange(kMaxBrightness); }

void ColorPalette::ChooseFromSample() {
  // Button 0 (left) sets the foreground, any other the background.
  if (paletteButton_ == 0) {
    foreground_ = sampleColor_;
  } else {
    background_ = sampleColor_;
  }
}

void ColorPalette::OnWheelMouseDown(Button button, int X, int Y) {
  const bool inside = InsideWheel(X, Y, kWheelSize);
  if (inside && button != Button::Middle) {
    paletteButton_ = button == Button::Left ? 0 : 1;
    ChooseFromSample();
    palettePicking_ = true;
  }
  // The cross shows after a press outside the disc; the cursor changes only inside it.
  crossVisible_ = !inside;
  if (inside) wheelCursor_ = EditorCursor::ColorPicker;
}

void ColorPalette::OnWheelMouseMove(int X, int Y) {
  const Color under = WheelImage().Pixel(X, Y);
  // The sample follows any pixel of the image, background included, but picking needs the disc.
  if (under != kNoColor) sampleColor_ = under;
  const bool inside = InsideWheel(X, Y, kWheelSize);
  crossVisible_ = !inside;
  wheelCursor_ = inside ? EditorCursor::ColorPicker : EditorCursor::Arrow;
  if (inside && palettePicking_) ChooseFromSample();
}

void ColorPalette::OnWheelMouseUp() { palettePicking_ = false; }

void ColorPalette::OnWheelBrightnessChange(int position) {
  wheelBrightness_ = std::clamp(position, 0, kMaxBrightness);
  // Only the image is dropped; the geometry does not depend on brightness and is kept.
  wheelImage_.reset();
  wheelBrightnessText_ = std::to_string(wheelBrightness_);
}

const Bitmap& ColorPalette::WheelImage() const {
  if (!wheelImage_) {
    if (!geometry_) geometry_.emplace(kWheelSize);
    wheelImage_ = MakeColorWheel(*geometry_, kColorButtonFace, wheelBrightness_);
  }
  return *wheelImage_;
}

void ColorPalette::OnForegroundClicked(Ui& ui, ColorDialogState& colorDialog) {
  ChooseColorFor(ui, colorDialog, foreground_);
}

void ColorPalette::OnBackgroundClicked(Ui& ui, ColorDialogState& colorDialog) {
  ChooseColorFor(ui, colorDialog, background_);
}

void ColorPalette::OnMouseAreaChanged(MouseArea area) {
  // Staying on the wheel keeps the current sample and cross state.
  if (area == MouseArea::ColorWheel) return;
  sampleColor_ = kIdleSample;
  crossVisible_ = true;
}

void ColorPalette::ShowSample(Color c) {
  // Only the low 24 bits are kept.
  sampleColor_ = c & 0xFFFFFF;
  crossVisible_ = false;
}

}  // namespace glintex
