/*
 * Exercises ColorPalette through its mouse, brightness, area and panel-click handlers, checking
 * the wheel image it draws alongside the sample, foreground, background, cross and cursor it
 * reports. A press picks into the foreground with the left button or the background with the
 * right; later moves keep choosing until OnWheelMouseUp. The fixture keeps one palette per test,
 * and the table test resets it between cases. Press always moves the pointer before pressing, the
 * order the handlers see from a real mouse. The panel clicks share one ColorDialogState and open
 * it on the panel's own colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/ColorPalette.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

using Button = ColorPalette::Button;

// The starting background is white and the starting foreground black; kRed is what the first test
// reads from the wheel's right-hand rim at full brightness.
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;

// Points of the 133-pixel wheel image.
struct Point {
  int x, y;
};
// The 133-pixel image puts the disc's centre at (66, 66) with radius 66.
constexpr Point kCentre{66, 66};        // white at full brightness
// 131 − 66 = 65, so dx² = 4225, inside the usable disc.
constexpr Point kNearRed{131, 66};      // inside, almost pure red
constexpr Point kTop{66, 5};            // inside, hue 90
constexpr Point kLeft{5, 66};           // inside, cyan side
// 132 − 66 = 66 and 66² = 4356, which the wheel still paints but InsideWheel rejects.
constexpr Point kRedRim{132, 66};       // painted red, but on the unusable rim
constexpr Point kCorner{0, 0};          // outside the disc

class ColorPaletteTest : public ::testing::Test {
 protected:
  // Reads the palette's current image, so after a brightness change it returns the repainted
  // colour rather than a fixed one.
  Color PixelAt(Point p) const { return palette.WheelImage().Pixel(p.x, p.y); }
  void Move(Point p) { palette.OnWheelMouseMove(p.x, p.y); }
  // A press as a mouse makes it: the pointer moves there first.
  void Press(Button b, Point p) {
    Move(p);
    palette.OnWheelMouseDown(b, p.x, p.y);
  }

  ColorPalette palette;
};

TEST_F(ColorPaletteTest, StartsAtFullBrightnessWithBlackOnWhite) {
  EXPECT_EQ(palette.WheelImage().Width(), 133);
  EXPECT_EQ(palette.WheelImage().Height(), 133);
  EXPECT_EQ(PixelAt(kCentre), kWhite);
  EXPECT_EQ(PixelAt(kRedRim), kRed);
  EXPECT_EQ(PixelAt(kCorner), kColorButtonFace);
  EXPECT_EQ(palette.WheelBrightness(), 255);
  EXPECT_EQ(palette.WheelBrightnessText(), "255");
  EXPECT_EQ(palette.ForegroundColor(), kBlack);
  EXPECT_EQ(palette.BackgroundColor(), kWhite);
  EXPECT_TRUE(palette.CrossVisible());
  EXPECT_FALSE(palette.PalettePicking());
}

struct PressCase {
  const char* name;
  Button button;
  Point at;
  bool picks;  // the sample goes into the button's panel and picking starts
  // The point lies in the usable disc. This alone decides the cross and the cursor, whatever the
  // button.
  bool inside;
};

// The middle button samples but never picks. Rim and corner presses pick nothing, although the rim
// is painted.
TEST_F(ColorPaletteTest, PressCopiesTheSampleOnlyInsideTheUsableDisc) {
  const std::vector<PressCase> cases = {
      {"left inside", Button::Left, kNearRed, true, true},
      {"right inside", Button::Right, kTop, true, true},
      {"middle inside", Button::Middle, kLeft, false, true},
      {"left on a corner", Button::Left, kCorner, false, false},
      {"right on a corner", Button::Right, kCorner, false, false},
      {"left on the painted rim", Button::Left, kRedRim, false, false},
      {"right on the painted rim", Button::Right, kRedRim, false, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh palette puts every case back at black on white with no picking.
    palette = ColorPalette();
    Press(c.button, c.at);
    const Color sample = PixelAt(c.at);
    // For every case the sample equals the pixel under the pointer, even on a corner or the rim,
    // because Move ran first. Only picking depends on the usable disc.
    EXPECT_EQ(palette.SampleColor(), sample);
    const bool left = c.picks && c.button == Button::Left;
    const bool right = c.picks && c.button == Button::Right;
    EXPECT_EQ(palette.ForegroundColor(), left ? sample : kBlack);
    EXPECT_EQ(palette.BackgroundColor(), right ? sample : kWhite);
    EXPECT_EQ(palette.PalettePicking(), c.picks);
    if (c.picks) {
      // The left button picks into panel 0 and the right into panel 1.
      EXPECT_EQ(palette.PaletteButton(), left ? 0 : 1);
    }
    // The cross shows exactly when the pointer is off the usable disc, so the red rim counts as
    // outside.
    EXPECT_EQ(palette.CrossVisible(), !c.inside);
    EXPECT_EQ(palette.WheelCursor(), c.inside ? EditorCursor::ColorPicker
                                                 : EditorCursor::Arrow);
  }
}

TEST_F(ColorPaletteTest, DraggingKeepsChoosingUntilRelease) {
  Press(Button::Left, kNearRed);
  Move(kTop);
  EXPECT_EQ(palette.ForegroundColor(), PixelAt(kTop));

  // Off the disc the choice stays; the cross covers the sample.
  Move(kCorner);
  EXPECT_EQ(palette.ForegroundColor(), PixelAt(kTop));
  EXPECT_TRUE(palette.CrossVisible());
  EXPECT_EQ(palette.WheelCursor(), EditorCursor::Arrow);

  // A drag that leaves the image reads no pixel: the sample stays.
  const Color before = palette.SampleColor();
  // (-7, 200) lies beyond the 133-pixel image on both axes.
  palette.OnWheelMouseMove(-7, 200);
  EXPECT_EQ(palette.SampleColor(), before);
  EXPECT_EQ(palette.ForegroundColor(), PixelAt(kTop));
  EXPECT_TRUE(palette.CrossVisible());

  Move(kLeft);
  EXPECT_EQ(palette.ForegroundColor(), PixelAt(kLeft));
  EXPECT_FALSE(palette.CrossVisible());
  EXPECT_EQ(palette.WheelCursor(), EditorCursor::ColorPicker);

  palette.OnWheelMouseUp();
  EXPECT_FALSE(palette.PalettePicking());
  // After the release a move still updates the sample to the centre's white, but neither panel
  // changes.
  Move(kCentre);
  EXPECT_EQ(palette.SampleColor(), kWhite);
  EXPECT_EQ(palette.ForegroundColor(), PixelAt(kLeft));
  EXPECT_EQ(palette.BackgroundColor(), kWhite);
}

TEST_F(ColorPaletteTest, RightDragChoosesTheBackground) {
  // The centre is white, the same as the starting background, so only the move to kNearRed shows
  // the right button choosing.
  Press(Button::Right, kCentre);
  Move(kNearRed);
  palette.OnWheelMouseUp();
  EXPECT_EQ(palette.BackgroundColor(), PixelAt(kNearRed));
  EXPECT_EQ(palette.ForegroundColor(), kBlack);
}

TEST_F(ColorPaletteTest, BrightnessRepaintsWhatIsPicked) {
  // Brightness 100 repaints the centre as grey 100 and leaves the corner at the button face.
  palette.OnWheelBrightnessChange(100);
  EXPECT_EQ(palette.WheelBrightnessText(), "100");
  EXPECT_EQ(PixelAt(kCentre), MakeColor(100, 100, 100));
  EXPECT_EQ(PixelAt(kCorner), kColorButtonFace);
  Press(Button::Left, kCentre);
  EXPECT_EQ(palette.ForegroundColor(), MakeColor(100, 100, 100));

  palette.OnWheelBrightnessChange(0);
  // At brightness 0 even the rim turns black.
  EXPECT_EQ(PixelAt(kRedRim), kBlack);
  // The bar's range ends at 255.
  palette.OnWheelBrightnessChange(999);
  EXPECT_EQ(palette.WheelBrightness(), 255);
  EXPECT_EQ(palette.WheelBrightnessText(), "255");
  EXPECT_EQ(PixelAt(kRedRim), kRed);
}

TEST_F(ColorPaletteTest, LeavingThePaletteGreysTheSample) {
  Move(kNearRed);
  palette.OnMouseAreaChanged(MouseArea::ColorWheel);
  EXPECT_EQ(palette.SampleColor(), PixelAt(kNearRed));
  EXPECT_FALSE(palette.CrossVisible());

  for (const MouseArea area : {MouseArea::Canvas, MouseArea::Elsewhere}) {
    // Moves back onto the wheel each time, so the sample holds a wheel colour before the area
    // changes.
    Move(kNearRed);
    // Canvas and Elsewhere both replace the sample with kIdleSample and show the cross. The panel
    // colours stay as they were.
    palette.OnMouseAreaChanged(area);
    EXPECT_EQ(palette.SampleColor(), ColorPalette::kIdleSample) << static_cast<int>(area);
    EXPECT_TRUE(palette.CrossVisible()) << static_cast<int>(area);
  }
  EXPECT_EQ(palette.ForegroundColor(), kBlack);
  EXPECT_EQ(palette.BackgroundColor(), kWhite);
}

// Records the colour each dialog opened with.
class PresetRecordingUi : public testing::FakeUi {
 public:
  std::vector<Color> presets;
  // Records the colour the dialog opens on, then lets FakeUi answer. Each answer consumes one
  // entry of colorChoices, and nullopt stands for Cancel.
  bool ChooseColor(ColorDialogState& dialog) override {
    presets.push_back(dialog.Color);
    return FakeUi::ChooseColor(dialog);
  }
};

TEST_F(ColorPaletteTest, PanelClickOpensTheSharedDialogAtThePanelsColour) {
  PresetRecordingUi ui;
  ColorDialogState dialog;
  // Preset to show that each panel click overrides whatever the shared dialog held.
  dialog.Color = 0x00AA00;  // last chosen elsewhere
  ui.colorChoices = {Color{0x123456}, std::nullopt, Color{0x654321}};

  palette.OnForegroundClicked(ui, dialog);  // OK
  EXPECT_EQ(palette.ForegroundColor(), 0x123456u);
  palette.OnBackgroundClicked(ui, dialog);  // Cancel
  EXPECT_EQ(palette.BackgroundColor(), kWhite);
  palette.OnBackgroundClicked(ui, dialog);  // OK
  EXPECT_EQ(palette.BackgroundColor(), 0x654321u);
  EXPECT_EQ(palette.ForegroundColor(), 0x123456u);

  // The second background click opens on white because the cancelled one before it left the
  // background white.
  EXPECT_EQ(ui.presets, (std::vector<Color>{kBlack, kWhite, kWhite}));
  // Three clicks consumed exactly the three queued answers.
  EXPECT_TRUE(ui.colorChoices.empty());
}

}  // namespace
}  // namespace glintex
