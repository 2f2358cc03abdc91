#pragma once
// The floating Preview window (Tfzoom) and the full-screen view (Tfzaslon)
// it opens. The Preview shows the button at its real size (imagezoom, a copy
// of EditedPicture) centred in its panel p1; the full-screen view shows it
// alone in the middle of a darkened grey copy of the desktop.
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Color.h"
#include "ui/Ui.h"

namespace glintex {

// What the Preview's handlers reach in the main window.
struct PreviewContext {
  Ui& ui;
  const Bitmap& imagezoom;  // the Preview's picture
  bool& previewVisible;     // the window is on screen
  Color& previewColor;      // the colour of its panel p1
  bool& PreviewWanted;      // the user opened it and has not closed it
  Color panelslikaColor;    // the editor's canvas panel
};

class Tfzaslon {
 public:
  // How much of the desktop's brightness goes: about 84 %.
  static constexpr int kDarkenAmount = 215;
  // The close button sb1: its side, its top and its left from the right edge.
  static constexpr int kCloseSide = 33;
  static constexpr int kCloseTop = 8;
  static constexpr int kCloseFromRight = 65;
  // The backdrop when the platform gives no copy of the screen: what a
  // white desktop becomes.
  static constexpr Color kPlainBackdrop = 0x282828;

  bool visible = false;
  Bitmap zap;            // the darkened desktop
  Bitmap prikazslike;    // the button at its real size
  Point prikazslikePos;  // centred on the screen
  int sb1Left = 0;

  // Shows the view over a screen of `screen` size: the desktop copied,
  // turned grey and darkened (a plain dark backdrop of the screen's size
  // when no copy is to be had), the button centred.
  void FormShow(Ui& ui, Size screen, const Bitmap& picture);
  // sb1 or a click anywhere: hides the view and frees the backdrop.
  void Close();
};

class Tfzoom {
 public:
  // The window's start size and the bottom bar p2's height.
  static constexpr Size kWindowSize{248, 225};
  static constexpr int kBottomBarHeight = 29;

  bool sto = true;         // the "Stay On Top" box
  bool StayOnTop = true;   // the window floats over the others
  Size p1Size{kWindowSize.width, kWindowSize.height - kBottomBarHeight};
  Tfzaslon fzaslon;

  // imagezoom's corner in p1: centred, negative when the picture is larger.
  Point imagezoomPos(const Bitmap& imagezoom) const;

  // The window got a new size; p1 is what lies above the bottom bar.
  void FormResize(Size panel) { p1Size = panel; }
  // Activated: p1 takes the canvas panel's colour.
  void FormActivate(const PreviewContext& context);
  void stoClick();
  // The close box: no longer wanted, hidden.
  void FormClose(const PreviewContext& context);
  // The full-screen button: the Preview stops floating, the view shows.
  void SpeedButton2Click(const PreviewContext& context, Size screen);
  // A click on the view: it closes and the Preview floats again, whatever
  // its box says.
  void zaslonClick();
};

// The editor's Preview button (SpeedButton17): wanted, coloured like the
// canvas panel, shown.
void SpeedButton17Click(const PreviewContext& context);

}  // namespace glintex
