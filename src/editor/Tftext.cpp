/*
 * Handlers of the Text dialog. Each change of text, font, size or style updates ltextFont and,
 * while g3 is set, re-centres the label through SpeedButton2Click and SpeedButton3Click. The bars
 * tbx_ and tby_ hold the text's pixel position on the real picture; tbxChange and tbyChange add
 * kodaPos to turn that into the label's panel position. FormShow sets the bars' maxima from koda's
 * size, so it must run before the positions mean anything. BB2Click draws onto EditedPicture and
 * rebuilds WorkingBitmap, and sbtextClick commits only after Ok.
 */
#include "editor/Tftext.h"

#include "editor/CentredOffset.h"
#include "editor/PictureEditor.h"
#include "editor/TextColorStrip.h"

namespace glintex {

Tftext::Tftext() : ModalDialog(false), kolorkoda(MakeColorStrip()) {}

Size Tftext::ltextSize() const {
  // Only the font's extent is wanted, so a 1×1 scratch bitmap is enough to measure on.
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.font = ltextFont;
  return canvas.TextExtent(Edit);
}

Bitmap Tftext::LabelPicture() const {
  const Size size = ltextSize();
  Bitmap label(size.width, size.height, kColorWindow);
  Canvas canvas(label);
  canvas.font = ltextFont;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(0, 0, Edit);
  return label;
}

void Tftext::FormShow() {
  focusEdit = true;
  koda = context().editorContext.imagezoom;
  // Rebuilding the bars keeps the old position, clamped into [-20, new width]. A smaller picture
  // therefore pulls the text back inside its edge.
  tbx_ = TrackBar(kPositionMin, koda.Width(), tbx_.Position());
  tby_ = TrackBar(kPositionMin, koda.Height(), tby_.Position());
  edith = std::to_string(tbx());
  editv = std::to_string(tby());
  kodaPos = {CentredOffset(kPanelSize.width, koda.Width()),
             CentredOffset(kPanelSize.height, koda.Height())};
  // Without g3 the change handlers are called directly. The bars may not have moved, and in that
  // case SetPosition would report no change and run no handler.
  if (g3) {
    SpeedButton2Click();
    SpeedButton3Click();
  } else {
    tbxChange();
    tbyChange();
  }
}

void Tftext::tbxChange() {
  // Position 0 puts the label's left edge on koda's left edge.
  ltextPos.x = kodaPos.x + tbx();
  edith = std::to_string(tbx());
}

void Tftext::tbyChange() {
  ltextPos.y = kodaPos.y + tby();
  editv = std::to_string(tby());
}

void Tftext::SetTbx(int position) {
  if (tbx_.SetPosition(position)) tbxChange();
}

void Tftext::SetTby(int position) {
  if (tby_.SetPosition(position)) tbyChange();
}

// Acts only while g3 is set. g3Click then clears it, but still centres both ways once.
void Tftext::tbxEnter() {
  if (g3) g3Click();
}

void Tftext::SpeedButton2Click() {
  // The bar gets the label's centred panel offset minus koda's offset, which is the text's centred
  // position measured on the picture.
  const int left = CentredOffset(kPanelSize.width, ltextSize().width);
  tbx_.SetPosition(left - kodaPos.x);
  // The label follows the bar even when the bar stopped at its end.
  tbxChange();
}

void Tftext::SpeedButton3Click() {
  const int top = CentredOffset(kPanelSize.height, ltextSize().height);
  tby_.SetPosition(top - kodaPos.y);
  tbyChange();
}

// Centres even when this click clears g3, so leaving centring mode keeps the centred spot.
void Tftext::g3Click() {
  g3 = !g3;
  SpeedButton2Click();
  SpeedButton3Click();
}

void Tftext::KeepCentred() {
  if (!g3) return;
  SpeedButton2Click();
  SpeedButton3Click();
}

void Tftext::EditChange(const std::string& text) {
  Edit = text;
  KeepCentred();
}

void Tftext::FontListBox1Click(const std::string& family) {
  ltextFont.name = family;
  KeepCentred();
}

void Tftext::SetTrackBar1(int points) {
  // A size equal to the current one, or clamped to the same end of 7..60, changes nothing.
  if (!TrackBar1_.SetPosition(points)) return;
  editsize = std::to_string(TrackBar1());
  ltextFont.SetPoints(TrackBar1());
  KeepCentred();
}

void Tftext::cbstyleChange(int index) {
  cbstyle = index;
  // Underline and strike-out go too, although their boxes stay checked.
  ltextFont.underline = false;
  ltextFont.strikeOut = false;
  // Index 3 sets both italic and bold. Any index outside 0..3 leaves the text plain.
  ltextFont.italic = index == kItalic || index == kBoldItalic;
  ltextFont.bold = index == kBold || index == kBoldItalic;
  KeepCentred();
}

void Tftext::cbunderlineClick() {
  cbunderline = !cbunderline;
  ltextFont.underline = cbunderline;
  KeepCentred();
}

void Tftext::cbstrikeClick() {
  cbstrike = !cbstrike;
  ltextFont.strikeOut = cbstrike;
  KeepCentred();
}

void Tftext::kolorkodaMouseDown(int x, int y) {
  // Points off the strip are ignored, so dragging past its edge keeps the last colour taken.
  if (kolorkoda.Contains(x, y)) ltextFont.color = kolorkoda.Pixel(x, y);
}

void Tftext::kolorkodaMouseMove(int x, int y, bool leftHeld) {
  if (leftHeld) kolorkodaMouseDown(x, y);
}

void Tftext::SpeedButton1Click() {
  if (!IsOpen()) return;
  TColorDialog& dialog = context().editorContext.colorDialog;
  // Only the low 24 bits of the chosen colour are kept.
  if (context().ui.ChooseColor(dialog)) ltextFont.color = dialog.Color & 0xFFFFFF;
}

void Tftext::BB2Click() {
  if (!IsOpen()) return;
  const AdjustContext& c = context();
  PictureEditor& editor = c.editor;
  // The text goes to (tbx, tby) on the real-size picture. The bars reach down to -20, so part of
  // the text can fall off the left or top.
  c.project.ButtonChanged = true;
  Canvas canvas(editor.EditedPicture);
  canvas.font = ltextFont;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(tbx(), tby(), Edit);
  // The working copy is rebuilt from the real-size picture at its own size.
  Bitmap enlarged;
  // If the stretch fails, WorkingBitmap keeps its previous content and the dialog still closes
  // with Ok.
  if (StretchToSize(editor.EditedPicture, editor.WorkingBitmap.Width(),
                    editor.WorkingBitmap.Height(), enlarged)) {
    editor.WorkingBitmap = std::move(enlarged);
  }
  Close(ModalResult::Ok);
}

void sbtextClick(const AdjustContext& context, Tftext& ftext) {
  PictureEditor& editor = context.editor;
  editor.toolButtonDown = kToolPointer;
  editor.atiCursor = kDefaultCursor;
  // Only Ok commits. The pointer tool is restored on both paths.
  if (ftext.RunModal(context) == ModalResult::Ok) editor.CommitWorkingBitmap(context.editorContext);
  editor.CurrentTool = kToolPointer;
  editor.atiCursor = kDefaultCursor;
}

}  // namespace glintex
