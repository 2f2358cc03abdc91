#pragma once
// The editor's palette block: the colour wheel image `WheelImage` with its
// brightness bar `WheelBrightness` and read-out `WheelBrightnessText`, the live sample
// `SampleColor` under the mouse with the cross picture `crossPicture` that covers
// it while the mouse is off the wheel, and the two drawing colours: `ForegroundColor`
// (foreground, the left button's) and `BackgroundColor` (background, the right
// button's). Plain state and handlers; the desktop program shows the state
// and forwards events in the wheel image's own coordinates.
//
// Picking: a press inside the usable disc copies the sample into the panel
// of that button and starts picking; while picking, every move inside the
// disc copies the new sample too; any release ends it.
#include <optional>
#include <string>

#include "editor/ColorWheel.h"
#include "editor/EditorCursor.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "project/ColorDialog.h"
#include "ui/MouseArea.h"
#include "ui/Ui.h"

namespace glintex {

class ColorPalette {
 public:
  static constexpr int kWheelSize = 133;  // WheelImage is 133 x 133
  static constexpr int kMaxBrightness = 255;
  static constexpr Color kIdleSample = 0x808080;  // SampleColor off the wheel

  enum class Button { Left, Right, Middle };

  // Paints the wheel at full brightness on the button-face colour; the
  // foreground starts black and the background white. Builds the wheel's
  // geometry once (about a millisecond), which every repaint reuses.
  ColorPalette();

  Color ForegroundColor() const { return foreground_; }
  Color BackgroundColor() const { return background_; }
  Color SampleColor() const { return sampleColor_; }
  bool CrossVisible() const { return crossVisible_; }
  bool PalettePicking() const { return palettePicking_; }
  int PaletteButton() const { return paletteButton_; }  // 0 left, 1 right
  // Painted when first asked for after a brightness change.
  const Bitmap& WheelImage() const;
  int WheelBrightness() const { return wheelBrightness_; }
  const std::string& WheelBrightnessText() const { return wheelBrightnessText_; }
  EditorCursor WheelCursor() const { return wheelCursor_; }
  EditorCursor ForegroundCursor() const { return foregroundCursor_; }
  EditorCursor BackgroundCursor() const { return backgroundCursor_; }
  EditorCursor SampleCursor() const { return sampleCursor_; }

  // Mouse on the wheel image, in its coordinates (0..132).
  // A middle-button press inside the disc picks nothing.
  void OnWheelMouseDown(Button button, int X, int Y);
  // Outside the image (a drag that left it) the sample stays as it was.
  void OnWheelMouseMove(int X, int Y);
  void OnWheelMouseUp();

  // The brightness bar moved (also run when a picture enters the editor):
  // the wheel is painted again at `position` (0..255; outside, the nearer
  // end) when next shown, and the value is written into WheelBrightnessText.
  void OnWheelBrightnessChange(int position);

  // A click on a colour panel: the shared colour dialog opens with the
  // panel's colour; OK gives the panel the chosen colour, Cancel nothing.
  void OnForegroundClicked(Ui& ui, ColorDialogState& colorDialog);
  void OnBackgroundClicked(Ui& ui, ColorDialogState& colorDialog);

  // The mouse over a colour panel or the sample shows the picker cursor.
  void OnForegroundMouseMove() { foregroundCursor_ = EditorCursor::ColorPicker; }
  void OnBackgroundMouseMove() { backgroundCursor_ = EditorCursor::ColorPicker; }
  void OnSampleMouseMove() { sampleCursor_ = EditorCursor::ColorPicker; }

  // Another place is under the mouse: anything but the colour wheel means
  // the mouse has left it, so the sample turns grey under the cross.
  void OnMouseAreaChanged(MouseArea area);

  // For the canvas tools: the colour picker shows what it samples here and
  // sets the drawing colours.
  void ShowSample(Color c);
  void SetForeground(Color c) { foreground_ = c & 0xFFFFFF; }
  void SetBackground(Color c) { background_ = c & 0xFFFFFF; }

 private:
  void ChooseFromSample();

  // Built when the wheel is first drawn: a run that never shows the editor
  // (the command line) does not pay for it.
  mutable std::optional<ColorWheelGeometry> geometry_;
  mutable std::optional<Bitmap> wheelImage_;
  int wheelBrightness_ = kMaxBrightness;
  std::string wheelBrightnessText_;
  Color foreground_ = 0x000000;
  Color background_ = 0xFFFFFF;
  Color sampleColor_ = kIdleSample;
  bool crossVisible_ = true;
  bool palettePicking_ = false;
  int paletteButton_ = 0;
  EditorCursor wheelCursor_ = EditorCursor::Arrow;
  EditorCursor foregroundCursor_ = EditorCursor::Arrow;
  EditorCursor backgroundCursor_ = EditorCursor::Arrow;
  EditorCursor sampleCursor_ = EditorCursor::Arrow;
};

}  // namespace glintex
