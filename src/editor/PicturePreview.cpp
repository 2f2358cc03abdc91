/*
 * Handlers of the Preview window and its full-screen view. They write the main window's state
 * through the PreviewContext references. The Preview stops floating while the full-screen view
 * shows and floats again when the view closes.
 */
#include "editor/PicturePreview.h"

#include <algorithm>

#include "editor/CentredOffset.h"
#include "editor/ScreenDarkening.h"

namespace glintex {

void FullScreenPreview::OnShow(Ui& ui, Size screen, const Bitmap& picture) {
  backdrop = ui.GrabScreen();
  // With no copy of the screen, a plain backdrop of the screen's size is used, at least 1 x 1 so a
  // zero size still gives a picture.
  if (backdrop.Empty()) {
    backdrop = Bitmap(std::max(screen.width, 1), std::max(screen.height, 1), kPlainBackdrop);
  } else {
    // Turned grey before darkening, so the darkened backdrop has no colour left.
    MakeGray(backdrop);
    DarkenBitmap(backdrop, kDarkenAmount);
  }
  ui.ProcessEvents();
  visible = true;
  // For example, a 1920-wide screen puts the close button's left edge at 1855.
  closeButtonLeft = screen.width - kCloseFromRight;
  buttonPicture = picture;
  buttonPicturePos = {CentredOffset(screen.width, picture.Width()),
                    CentredOffset(screen.height, picture.Height())};
}

void FullScreenPreview::Close() {
  visible = false;
  backdrop = Bitmap();
}

Point PicturePreview::PicturePos(const Bitmap& picture) const {
  return {CentredOffset(panelSize.width, picture.Width()),
          CentredOffset(panelSize.height, picture.Height())};
}

void PicturePreview::OnActivate(const PreviewContext& context) {
  context.previewColor = context.canvasPanelColor;
}

void PicturePreview::OnStayOnTopClicked() {
  // The box toggles, and floating follows it.
  stayOnTopChecked = !stayOnTopChecked;
  StayOnTop = stayOnTopChecked;
}

void PicturePreview::OnClose(const PreviewContext& context) {
  context.PreviewWanted = false;
  context.previewVisible = false;
}

void PicturePreview::OnFullScreenClicked(const PreviewContext& context, Size screen) {
  StayOnTop = false;
  fullScreenPreview.OnShow(context.ui, screen, context.picture);
}

void PicturePreview::OnFullScreenViewClicked() {
  fullScreenPreview.Close();
  // Floating comes back on even when the box is unchecked.
  StayOnTop = true;
}

void OpenPreview(const PreviewContext& context) {
  context.PreviewWanted = true;
  context.previewColor = context.canvasPanelColor;
  context.previewVisible = true;
}

}  // namespace glintex
