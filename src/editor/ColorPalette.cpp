#include "editor/ColorPalette.h"

#include <algorithm>

namespace glintex {

ColorPalette::ColorPalette() { scbsvetlostChange(kMaxBrightness); }

void ColorPalette::ChooseFromSample() {
  if (paletteButton_ == 0) {
    pTbarva_ = panelRGB_;
  } else {
    pObarva_ = panelRGB_;
  }
}

void ColorPalette::ImagePALMouseDown(Button button, int X, int Y) {
  const bool inside = InsideWheel(X, Y, kWheelSize);
  if (inside && button != Button::Middle) {
    paletteButton_ = button == Button::Left ? 0 : 1;
    ChooseFromSample();
    palettePicking_ = true;
  }
  imgNislikeVisible_ = !inside;
  if (inside) imagePALCursor_ = kColorPickerCursor;
}

void ColorPalette::ImagePALMouseMove(int X, int Y) {
  const Color under = imagePAL_.Pixel(X, Y);
  if (under != kNoColor) panelRGB_ = under;
  const bool inside = InsideWheel(X, Y, kWheelSize);
  imgNislikeVisible_ = !inside;
  imagePALCursor_ = inside ? kColorPickerCursor : kDefaultCursor;
  if (inside && palettePicking_) ChooseFromSample();
}

void ColorPalette::ImagePALMouseUp() { palettePicking_ = false; }

void ColorPalette::scbsvetlostChange(int position) {
  scbsvetlost_ = std::clamp(position, 0, kMaxBrightness);
  imagePAL_ = MakeColorWheel(geometry_, kColorButtonFace, scbsvetlost_);
  ltisk5_ = std::to_string(scbsvetlost_);
}

namespace {

void ChoosePanelColor(Ui& ui, TColorDialog& colorDialog, Color& panel) {
  colorDialog.Color = panel;
  if (ui.ChooseColor(colorDialog)) panel = colorDialog.Color & 0xFFFFFF;
}

}  // namespace

void ColorPalette::pTbarvaClick(Ui& ui, TColorDialog& colorDialog) {
  ChoosePanelColor(ui, colorDialog, pTbarva_);
}

void ColorPalette::pObarvaClick(Ui& ui, TColorDialog& colorDialog) {
  ChoosePanelColor(ui, colorDialog, pObarva_);
}

void ColorPalette::HintChanged(const std::string& hint) {
  if (hint == kHintPalette) return;
  panelRGB_ = kIdleSample;
  imgNislikeVisible_ = true;
}

void ColorPalette::ShowSample(Color c) {
  panelRGB_ = c & 0xFFFFFF;
  imgNislikeVisible_ = false;
}

}  // namespace glintex
