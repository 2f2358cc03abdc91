#include "app/NewButtonPage.h"

#include <algorithm>

#include "generator/GradientStyle.h"

namespace glintex {

NewButtonPage::NewButtonPage(Bitmap& editedPicture) : editedPicture_(editedPicture) {}

void NewButtonPage::ApplyTexts(const LanguageTexts& texts) {
  maxWidthMessage = texts.Text("Messages", "Maxbuttonwidthis200pixels");
  maxHeightMessage = texts.Text("Messages", "Maxbuttonheightis150pixels");
}

void NewButtonPage::Risi() {
  slika_ = glintex::Risi(settings_, rx3_, scratch_);
  editedPicture_ = slika_;
  pngImage_ = slika_;
  pngImage_.ClearFixedTransparentColor();
  pngImage_.SetTransparent(true);
}

void NewButtonPage::SetSize(const NewButtonPageContext& context, int value, int limit,
                            const std::string& warning, int& field) {
  if (value > limit) {
    context.ui.Message(MessageKind::Warning, warning, MessageButtons::Ok);
    value = limit;  // setting the box to the limit runs the change again, within range
  }
  if (value < 1) return;  // nothing can be painted; keep the last good size
  field = value;
  Risi();
}

void NewButtonPage::sesirinaChange(const NewButtonPageContext& context, int value) {
  SetSize(context, value, RisiSettings::kMaxWidth, maxWidthMessage, settings_.width);
}

void NewButtonPage::sevisinaChange(const NewButtonPageContext& context, int value) {
  SetSize(context, value, RisiSettings::kMaxHeight, maxHeightMessage, settings_.height);
}

void NewButtonPage::cbreverseClick(bool checked) {
  settings_.reverse = checked;
  rx3_.SetReverse(checked);
  Risi();
}

void NewButtonPage::cbantialiasClick(bool checked) {
  settings_.antialias = checked;
  Risi();
}

void NewButtonPage::CbBorderClick(bool checked) {
  border_ = checked;
  settings_.borderWidth = checked ? 1 : 0;
  Risi();
}

void NewButtonPage::cbstyleClick(int index) {
  if (!GradientStyleAt(index)) return;
  settings_.styleIndex = index;
  styleText_ = std::string(kGradientStyleList[static_cast<std::size_t>(index)].text);
  Risi();
}

void NewButtonPage::cbstyleChange(const std::string& text) {
  styleText_ = text;
  settings_.styleIndex.reset();
}

void NewButtonPage::SetShiftbar(int position) {
  settings_.shift = std::clamp(position, 0, RisiSettings::kMaxShift);
  shiftbarChange();
}

void NewButtonPage::SetSexcor(int position) {
  settings_.cornerX = std::clamp(position, 0, RisiSettings::kMaxCorner);
  shiftbarChange();
}

void NewButtonPage::SetSeycor(int position) {
  settings_.cornerY = std::clamp(position, 0, RisiSettings::kMaxCorner);
  shiftbarChange();
}

void NewButtonPage::SetSeborderwidth(int width) {
  settings_.borderWidth = std::clamp(width, 0, RisiSettings::kMaxBorderWidth);
  seborderwidthChange();
}

void NewButtonPage::ChooseSwatchColor(const NewButtonPageContext& context, Color& swatch) {
  if (context.ui.ChooseColor(context.colorDialog)) swatch = context.colorDialog.Color & 0xFFFFFF;
  Risi();  // a cancelled dialog repaints all the same
}

void NewButtonPage::shbegincolorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.begin);
}

void NewButtonPage::shendcolorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.end);
}

void NewButtonPage::shbordercolorMouseDown(const NewButtonPageContext& context) {
  if (!shbordercolorEnabled()) return;  // a disabled swatch takes no clicks
  ChooseSwatchColor(context, settings_.borderColor);
}

void NewButtonPage::shbackcolorMouseDown(const NewButtonPageContext& context) {
  ChooseSwatchColor(context, settings_.background);
}

void NewButtonPage::mtcolorClick(const NewButtonPageContext& context) {
  if (context.ui.ChooseColor(context.colorDialog)) backdrop_ = context.colorDialog.Color & 0xFFFFFF;
}

void NewButtonPage::ReadFromSettings(const TSettings& in) {
  // Values outside a control's range land on its nearest end, as the control
  // itself would put them.
  auto size = [](int value, int max, int fallback) {
    return value < 1 ? fallback : std::min(value, max);
  };
  settings_.width = size(in.sesirina, RisiSettings::kMaxWidth, kDefaultWidth);
  settings_.height = size(in.sevisina, RisiSettings::kMaxHeight, kDefaultHeight);
  settings_.begin = in.shbegincolor & 0xFFFFFF;
  settings_.end = in.shendcolor & 0xFFFFFF;
  settings_.borderColor = in.shbordercolor & 0xFFFFFF;
  settings_.cornerX = std::clamp(in.sexcor, 0, RisiSettings::kMaxCorner);
  settings_.cornerY = std::clamp(in.seycor, 0, RisiSettings::kMaxCorner);
}

void NewButtonPage::WriteToSettings(TSettings& out) const {
  out.sesirina = settings_.width;
  out.sevisina = settings_.height;
  out.shbegincolor = settings_.begin;
  out.shendcolor = settings_.end;
  out.shbordercolor = settings_.borderColor;
  out.sexcor = settings_.cornerX;
  out.seycor = settings_.cornerY;
  out.CbBorder = border_;
}

}  // namespace glintex
