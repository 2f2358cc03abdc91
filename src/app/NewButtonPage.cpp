/*
 * Holds the new-button page's handlers. Each control change stores its value in the painter
 * settings, clamped to its range, and calls Repaint. Repaint paints the button and copies the
 * result into the shared edited picture and into a transparent copy. Size boxes go through SetSize
 * and colour swatches through ChooseSwatchColor. ReadFromSettings and WriteToSettings move the
 * kept values to and from the settings file without repainting.
 */
#include "app/NewButtonPage.h"

#include <algorithm>

#include "generator/GradientStyle.h"
#include "ui/ColorChoice.h"

namespace glintex {

// Only binds the shared picture; every output stays empty until the first Repaint.
NewButtonPage::NewButtonPage(Bitmap& editedPicture) : editedPicture_(editedPicture) {}

void NewButtonPage::ApplyTexts(const LanguageTexts& texts) {
  maxWidthMessage = texts.Text("Messages", "Maxbuttonwidthis200pixels");
  maxHeightMessage = texts.Text("Messages", "Maxbuttonheightis150pixels");
}

void NewButtonPage::Repaint() {
  // The painter reuses scratch_ from one repaint to the next. Clearing the fixed colour drops any
  // transparent colour that Save as Template set, so each repaint starts again from the picture's
  // own pixel.
  picture_ = glintex::PaintButton(settings_, gradient_, scratch_);
  editedPicture_ = picture_;
  transparentPicture_ = picture_;
  transparentPicture_.ClearFixedTransparentColor();
  transparentPicture_.SetTransparent(true);
}

void NewButtonPage::SetSize(const NewButtonPageContext& context, int value, int limit,
                            const std::string& warning, int& field) {
  // Example: 250 typed into the width box with a limit of 200 warns once, then carries on with
  // 200, so the field still ends in range and the page repaints.
  if (value > limit) {
    context.ui.Message(MessageKind::Warning, warning, MessageButtons::Ok);
    value = limit;  // setting the box to the limit runs the change again, within range
  }
  if (value < 1) return;  // nothing can be painted; keep the last good size
  field = value;
  Repaint();
}

void NewButtonPage::OnWidthChange(const NewButtonPageContext& context, int value) {
  SetSize(context, value, PaintButtonSettings::kMaxWidth, maxWidthMessage, settings_.width);
}

void NewButtonPage::OnHeightChange(const NewButtonPageContext& context, int value) {
  SetSize(context, value, PaintButtonSettings::kMaxHeight, maxHeightMessage, settings_.height);
}

void NewButtonPage::OnReverseClicked(bool checked) {
  settings_.reverse = checked;
  // The gradient holds its own reverse flag alongside the settings, so both must change together
  // or the painter would get mismatched values.
  gradient_.SetReverse(checked);
  Repaint();
}

void NewButtonPage::OnAntialiasClicked(bool checked) {
  settings_.antialias = checked;
  Repaint();
}

void NewButtonPage::OnBorderClicked(bool checked) {
  border_ = checked;
  // The box decides the width outright, so checking it replaces any width set earlier through
  // SetBorderWidth with 1.
  settings_.borderWidth = checked ? 1 : 0;
  Repaint();
}

void NewButtonPage::OnStyleChosen(int index) {
  // An index that GradientStyleAt does not resolve leaves both the chosen style and the picture as
  // they were.
  if (!GradientStyleAt(index)) return;
  settings_.styleIndex = index;
  Repaint();
}

void NewButtonPage::SetShift(int position) {
  // Example: a position of -5 is stored as 0 before the shared slider handler repaints.
  settings_.shift = std::clamp(position, 0, PaintButtonSettings::kMaxShift);
  OnSliderChange();
}

void NewButtonPage::SetCornerX(int position) {
  settings_.cornerX = std::clamp(position, 0, PaintButtonSettings::kMaxCorner);
  OnSliderChange();
}

void NewButtonPage::SetCornerY(int position) {
  settings_.cornerY = std::clamp(position, 0, PaintButtonSettings::kMaxCorner);
  OnSliderChange();
}

void NewButtonPage::SetBorderWidth(int width) {
  // Unlike OnBorderClicked, this leaves border_ as it is, so the width can be non-zero while the
  // Border box is unchecked.
  settings_.borderWidth = std::clamp(width, 0, PaintButtonSettings::kMaxBorderWidth);
  OnBorderWidthChange();
}

void NewButtonPage::ChooseSwatchColor(const NewButtonPageContext& context, Color& swatch) {
  ChooseColorFor(context.ui, context.colorDialog, swatch);
  Repaint();  // a cancelled dialog repaints all the same
}

void NewButtonPage::OnBeginColorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.begin);
}

void NewButtonPage::OnEndColorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.end);
}

void NewButtonPage::OnBorderColorMouseDown(const NewButtonPageContext& context) {
  if (!BorderColorEnabled()) return;  // a disabled swatch takes no clicks
  ChooseSwatchColor(context, settings_.borderColor);
}

void NewButtonPage::OnBackgroundColorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.background);
}

void NewButtonPage::OnBackdropColorClicked(const NewButtonPageContext& context) {
  // Only the backdrop changes, and it is not part of the picture, so nothing repaints.
  ChooseColorFor(context.ui, context.colorDialog, backdrop_);
}

void NewButtonPage::ReadFromSettings(const Settings& in) {
  // Values outside a control's range land on its nearest end, as the control
  // itself would put them.
  auto size = [](int value, int max, int fallback) {
    // Example: a stored width of 0 falls back to kDefaultWidth (100), and a width above kMaxWidth
    // becomes kMaxWidth.
    return value < 1 ? fallback : std::min(value, max);
  };
  settings_.width = size(in.buttonWidth, PaintButtonSettings::kMaxWidth, kDefaultWidth);
  settings_.height = size(in.buttonHeight, PaintButtonSettings::kMaxHeight, kDefaultHeight);
  // The mask keeps only the low 24 bits, dropping anything stored above the RGB value.
  settings_.begin = in.gradientBeginColor & 0xFFFFFF;
  settings_.end = in.gradientEndColor & 0xFFFFFF;
  settings_.borderColor = in.borderColor & 0xFFFFFF;
  settings_.cornerX = std::clamp(in.cornerX, 0, PaintButtonSettings::kMaxCorner);
  settings_.cornerY = std::clamp(in.cornerY, 0, PaintButtonSettings::kMaxCorner);
}

void NewButtonPage::WriteToSettings(Settings& out) const {
  out.buttonWidth = settings_.width;
  out.buttonHeight = settings_.height;
  out.gradientBeginColor = settings_.begin;
  out.gradientEndColor = settings_.end;
  out.borderColor = settings_.borderColor;
  out.cornerX = settings_.cornerX;
  out.cornerY = settings_.cornerY;
  // border_ is written out, but ReadFromSettings does not read it back, so the Border box always
  // starts unchecked.
  out.BorderChecked = border_;
}

}  // namespace glintex
