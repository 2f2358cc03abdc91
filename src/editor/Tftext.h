#pragma once
// The Text dialog: one line of text in a chosen font, size, style and colour,
// placed at a pixel of the real picture and drawn onto EditedPicture by OK.
// It is made once and keeps its text, font, colour and positions between
// showings.
//
// The preview panel pkolor holds the picture at its real size (koda) and the
// text as the label ltext, whose top-left corner sits at koda's corner plus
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

class Tftext : public ModalDialog {
 public:
  // The preview panel's inside.
  static constexpr Size kPanelSize{321, 196};
  // Positions start this far left of and above the picture.
  static constexpr int kPositionMin = -20;
  static constexpr int kSizeMin = 7;
  static constexpr int kSizeMax = 60;
  // The entries of the style list.
  enum Style { kRegular = 0, kItalic = 1, kBold = 2, kBoldItalic = 3 };

  Tftext();
  const char* Kind() const override { return "Tftext"; }

  // What the window shows.
  std::string Edit;            // the text
  Bitmap koda;                 // the picture at its real size
  Point kodaPos;               // koda's corner in the panel
  Font ltextFont;              // the label's font: the one OK draws with
  Point ltextPos;              // the label's corner in the panel
  std::string edith = "0";     // x, read-only
  std::string editv = "0";     // y, read-only
  bool g3 = false;             // "Button Center"
  std::string editsize = "8";  // the size bar's read-out
  int cbstyle = kRegular;
  bool cbunderline = false;
  bool cbstrike = false;
  Bitmap kolorkoda;            // the colour strip
  bool focusEdit = false;      // the text edit is to take the focus

  int tbx() const { return tbx_.Position(); }
  int tby() const { return tby_.Position(); }
  int tbxMax() const { return tbx_.Max(); }
  int tbyMax() const { return tby_.Max(); }
  int TrackBar1() const { return TrackBar1_.Position(); }
  // The label's size: the text's extent (an empty text is as high as a line).
  Size ltextSize() const;
  // The label as the panel shows it: the text in its font on the panel's white.
  Bitmap LabelPicture() const;

  // The user moves a track bar (its change handler runs when it moves).
  void SetTbx(int position);
  void SetTby(int position);
  // The keyboard or mouse enters a position bar: "Button Center" unchecks.
  void tbxEnter();
  void tbyEnter() { tbxEnter(); }
  // Centre horizontally and vertically on the picture.
  void SpeedButton2Click();
  void SpeedButton3Click();
  // A click on "Button Center" toggles it and centres both ways.
  void g3Click();

  void EditChange(const std::string& text);
  void FontListBox1Click(const std::string& family);
  void SetTrackBar1(int points);
  void cbstyleChange(int index);
  void cbunderlineClick();
  void cbstrikeClick();

  // A press on the colour strip, and moves over it with the left button
  // held: the font colour := the strip's pixel under the mouse.
  void kolorkodaMouseDown(int x, int y);
  void kolorkodaMouseMove(int x, int y, bool leftHeld);
  // A double click on the strip, or SpeedButton1: the shared colour
  // dialog; OK sets the font colour.
  void kolorkodaDblClick() { SpeedButton1Click(); }
  void SpeedButton1Click();

  // Cancel: nothing changes. OK: the text onto EditedPicture at (tbx, tby)
  // with a clear brush, WorkingBitmap rebuilt from it, the button changed.
  void bb1Click() { Close(ModalResult::Cancel); }
  void BB2Click();

 protected:
  // Each showing: the text edit takes the focus, koda copies the Preview's
  // picture, the bars' maxima follow its size, the read-outs show the
  // positions, koda is centred in the panel and the label put at the
  // track-bar position (centred when "Button Center" is checked).
  void FormShow() override;

 private:
  void tbxChange();
  void tbyChange();
  // Re-centres after a change of text or font while "Button Center" is checked.
  void KeepCentred();

  TrackBar tbx_{kPositionMin, 0, 0};
  TrackBar tby_{kPositionMin, 0, 0};
  TrackBar TrackBar1_{kSizeMin, kSizeMax, kSizeMin};
};

// The Text button (sbtext): the pointer shown pressed, the Text dialog
// modally, the commit after OK; the pointer tool afterwards either way.
void sbtextClick(const AdjustContext& context, Tftext& ftext);

}  // namespace glintex
