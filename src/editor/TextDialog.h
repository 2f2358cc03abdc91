#pragma once
// The Text dialog: one line of text in a chosen font, size, style and colour,
// placed at a pixel of the real picture and drawn onto EditedPicture by OK.
// It is made once and keeps its text, font, colour and positions between
// showings.
//
// The preview panel (previewPanel) holds the picture at its real size (buttonPicture) and the
// text as the label textLabel, whose top-left corner sits at buttonPicture's corner plus
// the track-bar position, so the label shows where the text will land. The
// label's size is the text's extent in its font, measured by the same text
// layer that draws it.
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
  std::string horizontalText = "0";     // x, read-only
  std::string verticalText = "0";     // y, read-only
  bool buttonCenterChecked = false;             // "Button Center"
  std::string sizeText = "8";  // the size bar's read-out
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
  // The label as the panel shows it: the text in its font on the panel's white.
  Bitmap LabelPicture() const;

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

  void OnTextChange(const std::string& text);
  void OnFontClicked(const std::string& family);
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

  // Cancel: nothing changes. OK: the text onto EditedPicture at (xPosition, yPosition)
  // with a clear brush, WorkingBitmap rebuilt from it, the button changed.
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

  TrackBar horizontalBar_{kPositionMin, 0, 0};
  TrackBar verticalBar_{kPositionMin, 0, 0};
  TrackBar sizeBar_{kSizeMin, kSizeMax, kSizeMin};
};

// The Text button (textButton): the pointer shown pressed, the Text dialog
// modally, the commit after OK; the pointer tool afterwards either way.
void RunTextDialog(const AdjustContext& context, TextDialog& textDialog);

}  // namespace glintex
