/*
 * The Preview window and its full-screen view. Tfzoom's handlers write into the main window's
 * state through the references of a PreviewContext. SpeedButton2Click hands the screen size and
 * imagezoom to fzaslon; zaslonClick closes that view and makes the Preview float again.
 */
#include "editor/Tfzoom.h"

#include <algorithm>

#include "editor/CentredOffset.h"
#include "editor/ScreenDarkening.h"

namespace glintex {

void Tfzaslon::FormShow(Ui& ui, Size screen, const Bitmap& picture) {
  zap = ui.GrabScreen();
  // When no screen copy is had, the backdrop is at least 1×1, so a zero screen size still gives a
  // usable bitmap.
  if (zap.Empty()) {
    zap = Bitmap(std::max(screen.width, 1), std::max(screen.height, 1), kPlainBackdrop);
  } else {
    MakeGray(zap);
    DarkenBitmap(zap, kDarkenAmount);
  }
  ui.ProcessEvents();
  visible = true;
  // sb1 sits 65 pixels in from the right edge, e.g. at x = 1855 on a 1920-wide screen.
  sb1Left = screen.width - kCloseFromRight;
  prikazslike = picture;
  prikazslikePos = {CentredOffset(screen.width, picture.Width()),
                    CentredOffset(screen.height, picture.Height())};
}

void Tfzaslon::Close() {
  visible = false;
  // Replacing zap with an empty bitmap frees the desktop copy between showings.
  zap = Bitmap();
}

Point Tfzoom::imagezoomPos(const Bitmap& imagezoom) const {
  return {CentredOffset(p1Size.width, imagezoom.Width()),
          CentredOffset(p1Size.height, imagezoom.Height())};
}

void Tfzoom::FormActivate(const PreviewContext& context) {
  context.previewColor = context.panelslikaColor;
}

void Tfzoom::stoClick() {
  sto = !sto;
  StayOnTop = sto;
}

void Tfzoom::FormClose(const PreviewContext& context) {
  context.PreviewWanted = false;
  context.previewVisible = false;
}

void Tfzoom::SpeedButton2Click(const PreviewContext& context, Size screen) {
  StayOnTop = false;
  fzaslon.FormShow(context.ui, screen, context.imagezoom);
}

void Tfzoom::zaslonClick() {
  fzaslon.Close();
  StayOnTop = true;
}

void SpeedButton17Click(const PreviewContext& context) {
  context.PreviewWanted = true;
  context.previewColor = context.panelslikaColor;
  context.previewVisible = true;
}

}  // namespace glintex
