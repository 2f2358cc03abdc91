#pragma once
// The floating Preview window (PicturePreview) and the full-screen view (FullScreenPreview)
// it opens. The Preview shows the button at its real size (picture, a copy
// of EditedPicture) centred in its panel picturePanel; the full-screen view shows it
// alone in the middle of a darkened grey copy of the desktop.
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Color.h"
#include "ui/Ui.h"

namespace glintex {

// What the Preview's handlers reach in the main window.
struct PreviewContext {
  Ui& ui;
  const Bitmap& picture;  // the Preview's picture
  bool& previewVisible;     // the window is on screen
  Color& previewColor;      // the colour of its panel picturePanel
  bool& PreviewWanted;      // the user opened it and has not closed it
  Color canvasPanelColor;    // the editor's canvas panel
};

class FullScreenPreview {
 public:
  // How much of the desktop's brightness goes: about 84 %.
  static constexpr int kDarkenAmount = 215;
  // The close button (closeButton): its side, its top and its left from the right edge.
  static constexpr int kCloseSide = 33;
  static constexpr int kCloseTop = 8;
  static constexpr int kCloseFromRight = 65;
  // The backdrop when the platform gives no copy of the screen: what a
  // white desktop becomes.
  static constexpr Color kPlainBackdrop = 0x282828;

  bool visible = false;
  Bitmap backdrop;            // the darkened desktop
  Bitmap buttonPicture;    // the button at its real size
  Point buttonPicturePos;  // centred on the screen
  int closeButtonLeft = 0;

  // Shows the view over a screen of `screen` size: the desktop copied,
  // turned grey and darkened (a plain dark backdrop of the screen's size
  // when no copy is to be had), the button centred.
  void OnShow(Ui& ui, Size screen, const Bitmap& picture);
  // closeButton or a click anywhere: hides the view and frees the backdrop.
  void Close();
};

class PicturePreview {
 public:
  // The window's start size and the height of its bottom bar (bottomBar).
  static constexpr Size kWindowSize{248, 225};
  static constexpr int kBottomBarHeight = 29;

  bool stayOnTopChecked = true;         // the "Stay On Top" box
  bool StayOnTop = true;   // the window floats over the others
  Size panelSize{kWindowSize.width, kWindowSize.height - kBottomBarHeight};
  FullScreenPreview fullScreenPreview;

  // picture's corner in picturePanel: centred, negative when the picture is larger.
  Point PicturePos(const Bitmap& picture) const;

  // The window got a new size; picturePanel is what lies above the bottom bar.
  void OnResize(Size panel) { panelSize = panel; }
  // Activated: picturePanel takes the canvas panel's colour.
  void OnActivate(const PreviewContext& context);
  void OnStayOnTopClicked();
  // The close box: no longer wanted, hidden.
  void OnClose(const PreviewContext& context);
  // The full-screen button: the Preview stops floating, the view shows.
  void OnFullScreenClicked(const PreviewContext& context, Size screen);
  // A click on the view: it closes and the Preview floats again, whatever
  // its box says.
  void OnFullScreenViewClicked();
};

// The editor's Preview button (previewButton): wanted, coloured like the
// canvas panel, shown.
void OpenPreview(const PreviewContext& context);

}  // namespace glintex
