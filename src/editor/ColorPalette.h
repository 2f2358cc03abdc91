#pragma once
// The editor's palette block: the colour wheel image `ImagePAL` with its
// brightness bar `scbsvetlost` and read-out `LTISk5`, the live sample
// `PanelRGB` under the mouse with the cross picture `imgNislike` that covers
// it while the mouse is off the wheel, and the two drawing colours: `pTbarva`
// (foreground, the left button's) and `pObarva` (background, the right
// button's). Plain state and handlers; the desktop program shows the state
// and forwards events in the wheel image's own coordinates.
//
// Picking: a press inside the usable disc copies the sample into the panel
// of that button and starts picking; while picking, every move inside the
// disc copies the new sample too; any release ends it.
#include <string>

#include "editor/ColorWheel.h"
#include "editor/ToolNumbers.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "project/ColorDialog.h"
#include "ui/Ui.h"

namespace glintex {

// The hint text of the wheel image; any other hint means the mouse has left
// the palette.
inline constexpr const char* kHintPalette = "105";

class ColorPalette {
 public:
  static constexpr int kWheelSize = 133;  // ImagePAL is 133 x 133
  static constexpr int kMaxBrightness = 255;
  static constexpr Color kIdleSample = 0x808080;  // PanelRGB off the wheel

  enum class Button { Left, Right, Middle };

  // Paints the wheel at full brightness on the button-face colour; the
  // foreground starts black and the background white. Builds the wheel's
  // geometry once (about a millisecond), which every repaint reuses.
  ColorPalette();

  Color pTbarva() const { return pTbarva_; }
  Color pObarva() const { return pObarva_; }
  Color PanelRGB() const { return panelRGB_; }
  bool imgNislikeVisible() const { return imgNislikeVisible_; }
  bool PalettePicking() const { return palettePicking_; }
  int PaletteButton() const { return paletteButton_; }  // 0 left, 1 right
  const Bitmap& ImagePAL() const { return imagePAL_; }
  int scbsvetlost() const { return scbsvetlost_; }
  const std::string& LTISk5() const { return ltisk5_; }
  int ImagePALCursor() const { return imagePALCursor_; }
  int pTbarvaCursor() const { return pTbarvaCursor_; }
  int pObarvaCursor() const { return pObarvaCursor_; }
  int PanelRGBCursor() const { return panelRGBCursor_; }

  // Mouse on the wheel image, in its coordinates (0..132).
  // A middle-button press inside the disc picks nothing.
  void ImagePALMouseDown(Button button, int X, int Y);
  // Outside the image (a drag that left it) the sample stays as it was.
  void ImagePALMouseMove(int X, int Y);
  void ImagePALMouseUp();

  // The brightness bar moved (also run when a picture enters the editor):
  // repaints the wheel at `position` (0..255; outside, the nearer end) and
  // writes it into LTISk5. Costs one table walk of the wheel.
  void scbsvetlostChange(int position);

  // A click on a colour panel: the shared colour dialog opens with the
  // panel's colour; OK gives the panel the chosen colour, Cancel nothing.
  void pTbarvaClick(Ui& ui, TColorDialog& colorDialog);
  void pObarvaClick(Ui& ui, TColorDialog& colorDialog);

  // The mouse over a colour panel or the sample shows the picker cursor.
  void pTbarvaMouseMove() { pTbarvaCursor_ = kColorPickerCursor; }
  void pObarvaMouseMove() { pObarvaCursor_ = kColorPickerCursor; }
  void PanelRGBMouseMove() { panelRGBCursor_ = kColorPickerCursor; }

  // The application's hint changed: any hint but kHintPalette means the
  // mouse has left the wheel, so the sample turns grey under the cross.
  void HintChanged(const std::string& hint);

  // For the canvas tools: the colour picker shows what it samples here and
  // sets the drawing colours.
  void ShowSample(Color c);
  void SetForeground(Color c) { pTbarva_ = c & 0xFFFFFF; }
  void SetBackground(Color c) { pObarva_ = c & 0xFFFFFF; }

 private:
  void ChooseFromSample();

  ColorWheelGeometry geometry_{kWheelSize};
  Bitmap imagePAL_;
  int scbsvetlost_ = kMaxBrightness;
  std::string ltisk5_;
  Color pTbarva_ = 0x000000;
  Color pObarva_ = 0xFFFFFF;
  Color panelRGB_ = kIdleSample;
  bool imgNislikeVisible_ = true;
  bool palettePicking_ = false;
  int paletteButton_ = 0;
  int imagePALCursor_ = kDefaultCursor;
  int pTbarvaCursor_ = kDefaultCursor;
  int pObarvaCursor_ = kDefaultCursor;
  int panelRGBCursor_ = kDefaultCursor;
};

}  // namespace glintex
