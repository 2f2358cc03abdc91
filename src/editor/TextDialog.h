#pragma once
// The Text dialog: one line of text in a chosen font, size, style and colour,
// placed at a pixel of the real picture and drawn onto EditedPicture by OK.
// It is made once and keeps its text, font, colour and positions between
// showings.
//
// The preview panel (previewPanel) holds the picture at its real size (buttonPicture) with
// the text drawn on it exactly as OK will draw it (PreviewPicture). The label
// is the text's box: its corner (labelPos) sits at buttonPicture's corner plus
// the track-bar position, and its size is the text's extent in its font,
// measured by the same text layer that draws it; centring works on it.
//
// The Horizontal, Vertical and Size boxes take typed numbers: a whole number
// within the box's range takes effect as it is typed; Return, leaving the box
// or OK settles the box (a number outside the range goes to the range's
// nearest end, anything else gives way to the value in force).
#include <string>
#include <vector>

#include "editor/ModalDialog.h"
#include "editor/TrackBar.h"
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Font.h"

namespace glintex {

class TextDialog : public ModalDialog {
 public:
  // The preview panel's inside.
  static constexpr Size kPanelSize{321, 196};
  // Positions start this far left of and above the picture.
  static constexpr int kPositionMin = -20;
  static constexpr int kSizeMin = 7;
  static constexpr int kSizeMax = 60;
  // The entries of the style list.
  enum Style { kRegular = 0, kItalic = 1, kBold = 2, kBoldItalic = 3 };

  TextDialog();
  const char* Kind() const override { return "TextDialog"; }

  // What the window shows.
  std::string Text;            // the text
  Bitmap buttonPicture;                 // the picture at its real size
  Point buttonPicturePos;               // buttonPicture's corner in the panel
  Font labelFont;              // the label's font: the one OK draws with
  Point labelPos;              // the label's corner in the panel
  std::string horizontalText = "0";     // the Horizontal box: x, as typed or shown
  std::string verticalText = "0";       // the Vertical box: y, as typed or shown
  bool buttonCenterChecked = false;             // "Button Center"
  std::string sizeText = "8";  // the Size box beside the size bar, as typed or shown
  int styleIndex = kRegular;
  bool underlineChecked = false;
  bool strikeOutChecked = false;
  Bitmap colorStrip;            // the colour strip
  bool focusEdit = false;      // the text edit is to take the focus

  int xPosition() const { return horizontalBar_.Position(); }
  int yPosition() const { return verticalBar_.Position(); }
  int xPositionMax() const { return horizontalBar_.Max(); }
  int yPositionMax() const { return verticalBar_.Max(); }
  int fontSize() const { return sizeBar_.Position(); }
  // The label's size: the text's extent (an empty text is as high as a line).
  Size LabelSize() const;
  // What the preview panel shows at buttonPicturePos: buttonPicture with the
  // text drawn as OK draws it (clear background, cut off at the edges).
  // Throws std::runtime_error when no font can draw the text.
  Bitmap PreviewPicture() const;

  // The user moves a track bar (its change handler runs when it moves).
  void SetXPosition(int position);
  void SetYPosition(int position);
  // The keyboard or mouse enters a position bar: "Button Center" unchecks.
  void OnHorizontalBarEnter();
  void OnVerticalBarEnter() { OnHorizontalBarEnter(); }
  // Centre horizontally and vertically on the picture.
  void OnCentreHorizontallyClicked();
  void OnCentreVerticallyClicked();
  // A click on "Button Center" toggles it and centres both ways.
  void OnButtonCenterClicked();

  // Text typed into the Horizontal, Vertical and Size boxes. A whole number
  // within the range takes effect at once (a position as if its bar were
  // entered and moved, which unchecks "Button Center"); the box keeps the
  // text as typed either way.
  void OnHorizontalTextChange(const std::string& text);
  void OnVerticalTextChange(const std::string& text);
  void OnSizeTextChange(const std::string& text);
  // Return or leaving a box: a number outside the range takes the range's
  // nearest end, anything else is dropped; the box then shows the value in force.
  void OnHorizontalTextDone();
  void OnVerticalTextDone();
  void OnSizeTextDone();

  void OnTextChange(const std::string& text);
  void OnFontClicked(const std::string& family);
  // The size bar moves (its change handler runs only when it really moves).
  void SetFontSize(int points);
  void OnStyleChange(int index);
  void OnUnderlineClicked();
  void OnStrikeOutClicked();

  // A press on the colour strip, and moves over it with the left button
  // held: the font colour := the strip's pixel under the mouse.
  void OnColorStripMouseDown(int x, int y);
  void OnColorStripMouseMove(int x, int y, bool leftHeld);
  // A double click on the strip, or chooseColorButton: the shared colour
  // dialog; OK sets the font colour.
  void OnColorStripDblClick() { OnChooseColorClicked(); }
  void OnChooseColorClicked();

  // Cancel: nothing changes. OK: the three number boxes settled as by Return,
  // then the text onto EditedPicture at (xPosition, yPosition) with a clear
  // brush, WorkingBitmap rebuilt from it, the button changed.
  void OnCancelClicked() { Close(ModalResult::Cancel); }
  void OnOkClicked();

 protected:
  // Each showing: the text edit takes the focus, buttonPicture copies the Preview's
  // picture, the bars' maxima follow its size, the read-outs show the
  // positions, buttonPicture is centred in the panel and the label put at the
  // track-bar position (centred when "Button Center" is checked).
  void OnShow() override;

 private:
  void OnHorizontalBarChange();
  void OnVerticalBarChange();
  // Re-centres after a change of text or font while "Button Center" is checked.
  void KeepCentred();
  // The font size := `points`, whether or not the bar moves.
  void ApplyFontSize(int points);
  // The text in labelFont at (xPosition, yPosition) on `picture`, as OK draws it.
  void DrawText(Bitmap& picture) const;

  TrackBar horizontalBar_{kPositionMin, 0, 0};
  TrackBar verticalBar_{kPositionMin, 0, 0};
  TrackBar sizeBar_{kSizeMin, kSizeMax, kSizeMin};
};

// The Text button (textButton): the pointer shown pressed, the Text dialog
// modally, the commit after OK; the pointer tool afterwards either way.
void RunTextDialog(const AdjustContext& context, TextDialog& textDialog);

}  // namespace glintex
