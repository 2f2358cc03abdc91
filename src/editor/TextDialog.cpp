/*
 * Handles the Text dialog. Showing copies the preview picture and sizes the position bars to it;
 * the bar and box handlers move the label, and changes to text, font or style re-centre it while
 * Button Center is checked. The label's corner is buttonPicturePos plus the bar position, and its
 * size comes from LabelSize. PreviewPicture and OK both draw through DrawText, so the preview
 * matches what OK puts onto EditedPicture. RunTextDialog wraps the modal run and commits
 * WorkingBitmap only after OK.
 */
#include "editor/TextDialog.h"

#include "editor/CentredOffset.h"
#include "editor/PictureEditor.h"
#include "editor/TextColorStrip.h"
#include "editor/TypedNumber.h"
#include "ui/ColorChoice.h"

namespace glintex {

TextDialog::TextDialog() : ModalDialog(false), colorStrip(MakeColorStrip()) {}

// The extent depends only on the font and the text, so a 1x1 scratch bitmap is enough to measure
// on.
Size TextDialog::LabelSize() const {
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.font = labelFont;
  return canvas.TextExtent(Text);
}

void TextDialog::DrawText(Bitmap& picture) const {
  Canvas canvas(picture);
  canvas.font = labelFont;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(xPosition(), yPosition(), Text);
}

// Draws on a copy, so buttonPicture stays free of text for the next redraw.
Bitmap TextDialog::PreviewPicture() const {
  Bitmap preview = buttonPicture;
  DrawText(preview);
  return preview;
}

void TextDialog::OnShow() {
  focusEdit = true;
  buttonPicture = context().editorContext.previewPicture;
  // The bars are rebuilt so their maxima follow the picture's width and height, carrying over the
  // previous position.
  horizontalBar_ = TrackBar(kPositionMin, buttonPicture.Width(), horizontalBar_.Position());
  verticalBar_ = TrackBar(kPositionMin, buttonPicture.Height(), verticalBar_.Position());
  horizontalText = std::to_string(xPosition());
  verticalText = std::to_string(yPosition());
  buttonPicturePos = {CentredOffset(kPanelSize.width, buttonPicture.Width()),
             CentredOffset(kPanelSize.height, buttonPicture.Height())};
  // The centring calls run the bar-change handlers themselves; otherwise the handlers are called
  // directly so labelPos picks up the new buttonPicturePos.
  if (buttonCenterChecked) {
    OnCentreHorizontallyClicked();
    OnCentreVerticallyClicked();
  } else {
    OnHorizontalBarChange();
    OnVerticalBarChange();
  }
}

void TextDialog::OnHorizontalBarChange() {
  labelPos.x = buttonPicturePos.x + xPosition();
  horizontalText = std::to_string(xPosition());
}

void TextDialog::OnVerticalBarChange() {
  labelPos.y = buttonPicturePos.y + yPosition();
  verticalText = std::to_string(yPosition());
}

void TextDialog::SetXPosition(int position) {
  // The handler runs only when SetPosition reports that the bar moved.
  if (horizontalBar_.SetPosition(position)) OnHorizontalBarChange();
}

void TextDialog::SetYPosition(int position) {
  if (verticalBar_.SetPosition(position)) OnVerticalBarChange();
}

void TextDialog::OnHorizontalBarEnter() {
  // Toggling through OnButtonCenterClicked unchecks the box and also re-centres both ways before
  // the caller moves the bar.
  if (buttonCenterChecked) OnButtonCenterClicked();
}

void TextDialog::OnCentreHorizontallyClicked() {
  const int left = CentredOffset(kPanelSize.width, LabelSize().width);
  // The centred panel offset minus buttonPicturePos turns the label's corner into a bar position
  // relative to the picture.
  horizontalBar_.SetPosition(left - buttonPicturePos.x);
  // The label follows the bar even when the bar stopped at its end.
  OnHorizontalBarChange();
}

void TextDialog::OnCentreVerticallyClicked() {
  const int top = CentredOffset(kPanelSize.height, LabelSize().height);
  verticalBar_.SetPosition(top - buttonPicturePos.y);
  OnVerticalBarChange();
}

void TextDialog::OnButtonCenterClicked() {
  buttonCenterChecked = !buttonCenterChecked;
  OnCentreHorizontallyClicked();
  OnCentreVerticallyClicked();
}

void TextDialog::KeepCentred() {
  if (!buttonCenterChecked) return;
  OnCentreHorizontallyClicked();
  OnCentreVerticallyClicked();
}

void TextDialog::OnTextChange(const std::string& text) {
  Text = text;
  KeepCentred();
}

void TextDialog::OnFontClicked(const std::string& family) {
  labelFont.name = family;
  KeepCentred();
}

void TextDialog::SetFontSize(int points) {
  if (sizeBar_.SetPosition(points)) ApplyFontSize(points);
}

void TextDialog::ApplyFontSize(int points) {
  // This also moves the bar when called from a box. The font and the read-out then take the bar's
  // value, fontSize(), rather than points.
  sizeBar_.SetPosition(points);
  sizeText = std::to_string(fontSize());
  labelFont.SetPoints(fontSize());
  KeepCentred();
}

void TextDialog::OnHorizontalTextChange(const std::string& text) {
  const std::optional<int> x = ReadTypedNumber(text);
  // Entering the bar first unchecks Button Center, so later text and font changes stop re-centring
  // the typed position.
  if (x && *x >= kPositionMin && *x <= xPositionMax()) {
    OnHorizontalBarEnter();
    SetXPosition(*x);
  }
  // Set last, so the typed text replaces the read-out that OnHorizontalBarChange has just written.
  horizontalText = text;
}

void TextDialog::OnVerticalTextChange(const std::string& text) {
  const std::optional<int> y = ReadTypedNumber(text);
  if (y && *y >= kPositionMin && *y <= yPositionMax()) {
    OnVerticalBarEnter();
    SetYPosition(*y);
  }
  verticalText = text;
}

void TextDialog::OnSizeTextChange(const std::string& text) {
  const std::optional<int> size = ReadTypedNumber(text);
  // The font takes the size even when the bar is already there: at first
  // the bar stands at 7 while the font is 8 points.
  if (size && *size >= kSizeMin && *size <= kSizeMax) ApplyFontSize(*size);
  sizeText = text;
}

void TextDialog::OnHorizontalTextDone() {
  // Only a different number goes through, so settling an unchanged box leaves Button Center alone.
  if (const std::optional<int> x = ReadTypedNumber(horizontalText); x && *x != xPosition()) {
    OnHorizontalBarEnter();
    SetXPosition(*x);
  }
  // Whatever was typed, the box ends up showing the bar's position.
  horizontalText = std::to_string(xPosition());
}

void TextDialog::OnVerticalTextDone() {
  if (const std::optional<int> y = ReadTypedNumber(verticalText); y && *y != yPosition()) {
    OnVerticalBarEnter();
    SetYPosition(*y);
  }
  verticalText = std::to_string(yPosition());
}

void TextDialog::OnSizeTextDone() {
  // This compares against the font's size rather than the bar's, which matters when the two
  // differ.
  if (const std::optional<int> size = ReadTypedNumber(sizeText); size && *size != labelFont.Points()) {
    ApplyFontSize(*size);
  }
  sizeText = std::to_string(labelFont.Points());
}

void TextDialog::OnStyleChange(int index) {
  styleIndex = index;
  // Underline and strike-out go too, although their boxes stay checked.
  labelFont.underline = false;
  labelFont.strikeOut = false;
  labelFont.italic = index == kItalic || index == kBoldItalic;
  labelFont.bold = index == kBold || index == kBoldItalic;
  KeepCentred();
}

void TextDialog::OnUnderlineClicked() {
  underlineChecked = !underlineChecked;
  labelFont.underline = underlineChecked;
  KeepCentred();
}

void TextDialog::OnStrikeOutClicked() {
  strikeOutChecked = !strikeOutChecked;
  labelFont.strikeOut = strikeOutChecked;
  KeepCentred();
}

void TextDialog::OnColorStripMouseDown(int x, int y) {
  // A press outside the strip's pixels changes nothing.
  if (colorStrip.Contains(x, y)) labelFont.color = colorStrip.Pixel(x, y);
}

void TextDialog::OnColorStripMouseMove(int x, int y, bool leftHeld) {
  if (leftHeld) OnColorStripMouseDown(x, y);
}

void TextDialog::OnChooseColorClicked() {
  if (!IsOpen()) return;
  ChooseColorFor(context().ui, context().editorContext.colorDialog, labelFont.color);
}

void TextDialog::OnOkClicked() {
  if (!IsOpen()) return;
  // The boxes are settled before drawing, so a value typed but not yet confirmed is still used.
  OnHorizontalTextDone();
  OnVerticalTextDone();
  OnSizeTextDone();
  const AdjustContext& c = context();
  PictureEditor& editor = c.editor;
  c.project.ButtonChanged = true;
  DrawText(editor.EditedPicture);
  // The working copy is rebuilt from the real-size picture at its own size.
  Bitmap enlarged;
  // If stretching fails, WorkingBitmap keeps its old contents.
  if (StretchToSize(editor.EditedPicture, editor.WorkingBitmap.Width(),
                    editor.WorkingBitmap.Height(), enlarged)) {
    editor.WorkingBitmap = std::move(enlarged);
  }
  Close(ModalResult::Ok);
}

void RunTextDialog(const AdjustContext& context, TextDialog& textDialog) {
  PictureEditor& editor = context.editor;
  editor.toolButtonDown = Tool::Pointer;
  editor.canvasCursor = EditorCursor::Arrow;
  // Only an OK result commits; the tool becomes the pointer either way.
  if (textDialog.RunModal(context) == ModalResult::Ok) editor.CommitWorkingBitmap(context.editorContext);
  editor.CurrentTool = Tool::Pointer;
  editor.canvasCursor = EditorCursor::Arrow;
}

}  // namespace glintex
