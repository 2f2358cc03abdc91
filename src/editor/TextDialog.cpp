#include "editor/TextDialog.h"

#include "editor/CentredOffset.h"
#include "editor/PictureEditor.h"
#include "editor/TextColorStrip.h"

namespace glintex {

TextDialog::TextDialog() : ModalDialog(false), colorStrip(MakeColorStrip()) {}

Size TextDialog::LabelSize() const {
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.font = labelFont;
  return canvas.TextExtent(Text);
}

Bitmap TextDialog::LabelPicture() const {
  const Size size = LabelSize();
  Bitmap label(size.width, size.height, kColorWindow);
  Canvas canvas(label);
  canvas.font = labelFont;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(0, 0, Text);
  return label;
}

void TextDialog::OnShow() {
  focusEdit = true;
  buttonPicture = context().editorContext.previewPicture;
  horizontalBar_ = TrackBar(kPositionMin, buttonPicture.Width(), horizontalBar_.Position());
  verticalBar_ = TrackBar(kPositionMin, buttonPicture.Height(), verticalBar_.Position());
  horizontalText = std::to_string(xPosition());
  verticalText = std::to_string(yPosition());
  buttonPicturePos = {CentredOffset(kPanelSize.width, buttonPicture.Width()),
             CentredOffset(kPanelSize.height, buttonPicture.Height())};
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
  if (horizontalBar_.SetPosition(position)) OnHorizontalBarChange();
}

void TextDialog::SetYPosition(int position) {
  if (verticalBar_.SetPosition(position)) OnVerticalBarChange();
}

void TextDialog::OnHorizontalBarEnter() {
  if (buttonCenterChecked) OnButtonCenterClicked();
}

void TextDialog::OnCentreHorizontallyClicked() {
  const int left = CentredOffset(kPanelSize.width, LabelSize().width);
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
  if (!sizeBar_.SetPosition(points)) return;
  sizeText = std::to_string(fontSize());
  labelFont.SetPoints(fontSize());
  KeepCentred();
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
  if (colorStrip.Contains(x, y)) labelFont.color = colorStrip.Pixel(x, y);
}

void TextDialog::OnColorStripMouseMove(int x, int y, bool leftHeld) {
  if (leftHeld) OnColorStripMouseDown(x, y);
}

void TextDialog::OnChooseColorClicked() {
  if (!IsOpen()) return;
  ColorDialogState& dialog = context().editorContext.colorDialog;
  if (context().ui.ChooseColor(dialog)) labelFont.color = dialog.Color & 0xFFFFFF;
}

void TextDialog::OnOkClicked() {
  if (!IsOpen()) return;
  const AdjustContext& c = context();
  PictureEditor& editor = c.editor;
  c.project.ButtonChanged = true;
  Canvas canvas(editor.EditedPicture);
  canvas.font = labelFont;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(xPosition(), yPosition(), Text);
  // The working copy is rebuilt from the real-size picture at its own size.
  Bitmap enlarged;
  if (StretchToSize(editor.EditedPicture, editor.WorkingBitmap.Width(),
                    editor.WorkingBitmap.Height(), enlarged)) {
    editor.WorkingBitmap = std::move(enlarged);
  }
  Close(ModalResult::Ok);
}

void RunTextDialog(const AdjustContext& context, TextDialog& textDialog) {
  PictureEditor& editor = context.editor;
  editor.toolButtonDown = kToolPointer;
  editor.canvasCursor = kDefaultCursor;
  if (textDialog.RunModal(context) == ModalResult::Ok) editor.CommitWorkingBitmap(context.editorContext);
  editor.CurrentTool = kToolPointer;
  editor.canvasCursor = kDefaultCursor;
}

}  // namespace glintex
