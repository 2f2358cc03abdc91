// The Brightness, Contrast, RGB Values and Swap Colors dialogs through the
// main window's buttons: the live preview on WorkingBitmap, what OK and
// Cancel leave behind, the undo history each adds and ButtonChanged.
#include <gtest/gtest.h>

#include "editor/AdjustFixture.h"
#include "effects/Brightness.h"
#include "effects/ChannelSwap.h"
#include "effects/Contrast.h"

namespace glintex {
namespace {

using testing::AdjustFixture;

// Each test starts from AdjustFixture's SetUp: the 90 x 30 pattern entered, ButtonChanged cleared,
// and `entered` and `enteredCount` recorded, so Pushes() counts only the snapshots the test itself
// adds.
class AdjustDialogsTest : public AdjustFixture {};

// Builds expected pictures from the effect functions themselves, on a copy, so the dialog's result
// is compared against the effect rather than against the dialog's own output.
Bitmap Adjusted(const Bitmap& picture, void (*adjust)(Bitmap&, int), int p) {
  Bitmap b = picture;
  adjust(b, p);
  return b;
}

// Brightness and Contrast share their dialog; Brightness alone pushes one
// more snapshot as it closes.
struct SliderCase {
  const char* name;
  // The ui.modalHandlers key; Click needs it because SliderDialog is the shared base of both
  // dialogs.
  const char* kind;
  void (EditorDialogs::*button)(const AdjustContext&);
  SliderDialog& (*dialog)(EditorDialogs&);
  void (*adjust)(Bitmap&, int);
  // Snapshots pushed when the dialog closes, on top of the one the commit pushes: 1 for
  // Brightness, 0 for Contrast.
  int closePushes;
};

const SliderCase kSliders[] = {
    {"brightness", "BrightnessDialog", &EditorDialogs::OnBrightnessClicked,
     [](EditorDialogs& d) -> SliderDialog& { return d.brightnessDialog; }, effects::AdjustBrightness, 1},
    {"contrast", "ContrastDialog", &EditorDialogs::OnContrastClicked,
     [](EditorDialogs& d) -> SliderDialog& { return d.contrastDialog; }, effects::AdjustContrast, 0},
};

TEST_F(AdjustDialogsTest, SliderOkKeepsTheLastMoveAndTheHistoryStepsBackThroughIt) {
  for (const SliderCase& c : kSliders) {
    SCOPED_TRACE(c.name);
    // Runs SetUp again so each case re-enters the pattern and re-records `entered` and
    // `enteredCount`; without it the second case would start from the first case's result.
    SetUp();
    // Leaves the pencil mid-drawing, so the test can check that the button first switches the tool
    // button to Pointer and that the pencil's drawing is ended.
    editor.CurrentTool = Tool::Pencil;  // a tool chosen before the button
    editor.MouseDrawing = true;
    editor.toolButtonDown = Tool::Pencil;
    Bitmap preview;
    Click<SliderDialog>(c.button, [&](SliderDialog& d) {
      EXPECT_TRUE(d.AlphaBlend());
      EXPECT_EQ(d.SliderPosition(), 0);
      EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
      EXPECT_EQ(editor.CurrentTool, Tool::Pencil);  // the tool changes only after the dialog
      d.SetSliderPosition(100);
      d.SetSliderPosition(-60);  // moves never accumulate: always from the base picture
      // Captured before OK, so it shows the live preview of the last move rather than the
      // committed picture.
      preview = editor.DisplayBitmap;
      d.OnOkClicked();
    }, c.kind);
    const Bitmap expected = Adjusted(entered, c.adjust, -60);
    EXPECT_TRUE(preview == expected);
    EXPECT_TRUE(editor.WorkingBitmap == expected);
    // The working picture is the pattern enlarged by exactly 5, so reducing the adjusted working
    // picture gives the same pixels as adjusting the small pattern directly.
    EXPECT_TRUE(editor.EditedPicture == Adjusted(testing::Pattern(90, 30, 5), c.adjust, -60));
    EXPECT_TRUE(previewPicture == editor.EditedPicture);
    EXPECT_TRUE(project.ButtonChanged);
    EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
    EXPECT_EQ(editor.canvasCursor, EditorCursor::Arrow);
    // The release ran with the pencil still current, which ends its drawing.
    EXPECT_FALSE(editor.MouseDrawing);
    // Brightness gives 2 (its close and the commit); Contrast gives 1.
    ASSERT_EQ(Pushes(), 1 + c.closePushes);
    // Undo walks back from the newest snapshot: Brightness's close snapshot first shows the
    // adjusted picture again, then the entry state.
    for (int i = 0; i < c.closePushes; ++i) EXPECT_TRUE(Undo() == expected);
    EXPECT_TRUE(Undo() == entered);
  }
}

TEST_F(AdjustDialogsTest, SliderCancelRestoresExactlyAndKeepsTheShownStateInTheHistory) {
  for (const SliderCase& c : kSliders) {
    SCOPED_TRACE(c.name);
    SetUp();
    Click<SliderDialog>(c.button, [](SliderDialog& d) {
      d.SetSliderPosition(200);
      d.OnCancelClicked();
    }, c.kind);
    // Cancel returns the exact entry pixels, even after a move of 200.
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    EXPECT_TRUE(editor.DisplayBitmap == entered);
    EXPECT_TRUE(editor.EditedPicture == testing::Pattern(90, 30, 5));
    EXPECT_TRUE(project.ButtonChanged);  // set by the move, not undone by Cancel
    // Cancel still commits, so it adds a snapshot just as OK does.
    ASSERT_EQ(Pushes(), 1 + c.closePushes);
    // Brightness's close pushed the shown picture; the commit pushed the restored one.
    if (c.closePushes == 1) {
      EXPECT_TRUE(Undo() == Adjusted(entered, c.adjust, 200));
    }
    EXPECT_TRUE(Undo() == entered);
  }
}

TEST_F(AdjustDialogsTest, SliderStartsAtZeroFromThePictureOfEachShowing) {
  Click<BrightnessDialog>(&EditorDialogs::OnBrightnessClicked, [](BrightnessDialog& d) {
    d.SetSliderPosition(255);
    d.OnOkClicked();
  });
  // After OK, this committed result becomes the base of the next showing.
  const Bitmap white = editor.WorkingBitmap;
  project.ButtonChanged = false;
  Click<BrightnessDialog>(&EditorDialogs::OnBrightnessClicked, [&](BrightnessDialog& d) {
    // The bar went back from 255 to 0, which redraws the new base as it is.
    EXPECT_EQ(d.SliderPosition(), 0);
    EXPECT_TRUE(d.base == white);
    EXPECT_TRUE(editor.WorkingBitmap == white);
    d.SetSliderPosition(-255);
    d.OnOkClicked();
  });
  // The second adjustment applies to the committed picture, not to the original entry.
  EXPECT_TRUE(editor.WorkingBitmap == Adjusted(white, effects::AdjustBrightness, -255));
}

TEST_F(AdjustDialogsTest, ADialogClosedByItsFrameIsCancelled) {
  Click<BrightnessDialog>(&EditorDialogs::OnBrightnessClicked, [](BrightnessDialog& d) {
    d.SetSliderPosition(90);
    d.OnClose();
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  // Brightness's close snapshot plus the commit's.
  EXPECT_EQ(Pushes(), 2);
  // A window that returns without closing the dialog counts the same.
  Click<ContrastDialog>(&EditorDialogs::OnContrastClicked, [](ContrastDialog& d) { d.SetSliderPosition(90); });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_FALSE(dialogs.contrastDialog.IsOpen());
  EXPECT_EQ(dialogs.contrastDialog.Result(), ModalResult::Cancel);
  // Contrast has no close snapshot, so only its commit adds one.
  EXPECT_EQ(Pushes(), 3);
}

TEST_F(AdjustDialogsTest, RgbShowsItsValuesAndABarBackAtZeroRestoresTheChannel) {
  Click<RgbValuesDialog>(&EditorDialogs::OnRgbValuesClicked, [&](RgbValuesDialog& d) {
    EXPECT_TRUE(d.source == entered);
    // All three value labels read "0" when the dialog opens.
    EXPECT_EQ(d.redText + d.greenText + d.blueText, "000");
    d.SetBar(RgbValuesDialog::Bar::Red, 5);
    d.SetBar(RgbValuesDialog::Bar::Green, -5);
    EXPECT_EQ(d.redText, "+5");
    EXPECT_EQ(d.greenText, "-5");
    EXPECT_EQ(d.blueText, "0");
    // Only the red and green channels of the shown pixel move, each by its bar's offset; blue is
    // unchanged.
    EXPECT_EQ(editor.DisplayBitmap.Pixel(0, 0),
              MakeColor(RedOf(entered.Pixel(0, 0)) + 5, GreenOf(entered.Pixel(0, 0)) - 5,
                        BlueOf(entered.Pixel(0, 0))));
    d.SetBar(RgbValuesDialog::Bar::Red, 255);
    // An offset of 255 saturates red at its maximum rather than wrapping around.
    EXPECT_EQ(RedOf(editor.WorkingBitmap.Pixel(17, 3)), 255);
    d.SetBar(RgbValuesDialog::Bar::Red, 0);
    d.SetBar(RgbValuesDialog::Bar::Green, 0);
    // Bars back at zero rebuild the picture from the source, so the earlier saturation leaves no
    // trace.
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    d.SetBar(RgbValuesDialog::Bar::Blue, -300);  // the bar stops at its end
    EXPECT_EQ(d.Position(RgbValuesDialog::Bar::Blue), -255);
    EXPECT_EQ(d.blueText, "-255");
    d.OnOkClicked();
  });
  // Unlike Brightness and Contrast, RGB Values never sets ButtonChanged, even after OK.
  EXPECT_FALSE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 1);
  // A blue offset of -255 clamps every blue value to 0, so the expected picture is the entry with
  // its blue channel cleared.
  Bitmap noBlue = entered;
  for (int y = 0; y < noBlue.Height(); ++y) {
    for (int x = 0; x < noBlue.Width(); ++x) {
      const Color c = noBlue.Pixel(x, y);
      noBlue.SetPixel(x, y, MakeColor(RedOf(c), GreenOf(c), 0));
    }
  }
  EXPECT_TRUE(editor.WorkingBitmap == noBlue);
  EXPECT_TRUE(Undo() == entered);
}

TEST_F(AdjustDialogsTest, RgbStartsAtZeroAndCancelPutsTheSourceBack) {
  Click<RgbValuesDialog>(&EditorDialogs::OnRgbValuesClicked, [](RgbValuesDialog& d) {
    d.SetBar(RgbValuesDialog::Bar::Green, 40);
    d.OnOkClicked();
  });
  const Bitmap greener = editor.WorkingBitmap;
  Click<RgbValuesDialog>(&EditorDialogs::OnRgbValuesClicked, [&](RgbValuesDialog& d) {
    EXPECT_EQ(d.Position(RgbValuesDialog::Bar::Green), 0);
    EXPECT_EQ(d.greenText, "0");
    // The second showing's source is the picture committed by the first showing.
    EXPECT_TRUE(d.DestImage == greener);
    d.SetBar(RgbValuesDialog::Bar::Red, -100);
    d.OnCancelClicked();
  });
  EXPECT_TRUE(editor.WorkingBitmap == greener);
  // One commit for each showing, Cancel included.
  EXPECT_EQ(Pushes(), 2);
  EXPECT_FALSE(project.ButtonChanged);
}

TEST_F(AdjustDialogsTest, SwapPushesEveryClickAndCancelKeepsThoseSnapshots) {
  Bitmap afterBrg = entered;
  effects::SwapChannels(afterBrg, effects::ChannelSwap::BRG);
  Click<SwapColorsDialog>(&EditorDialogs::OnSwapColorsClicked, [&](SwapColorsDialog& d) {
    EXPECT_EQ(SwapColorsDialog::RadioText(2), "RGB to BRG");
    d.OnRadioClicked(2);  // "RGB to BRG"
    EXPECT_TRUE(editor.DisplayBitmap == afterBrg);
    // Re-clicking the checked radio pushes no snapshot, so the count stays at the first click's
    // one.
    d.OnRadioClicked(2);  // already checked: nothing runs
    EXPECT_EQ(Pushes(), 1);
    // GBR is applied to the current BRG result and cancels it out; only the clicked radio stays
    // checked.
    d.OnRadioClicked(4);  // "RGB to GBR" undoes BRG
    EXPECT_TRUE((d.radioChecked == std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    d.OnRadioClicked(1);  // "RGB to BGR"
    d.OnCancelClicked();
    EXPECT_TRUE(d.work.Empty());
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_FALSE(project.ButtonChanged);
  // Each click that changes the picture pushes the state after that click.
  ASSERT_EQ(Pushes(), 4);  // three clicks and the commit
  Bitmap bgr = entered;
  effects::SwapChannels(bgr, effects::ChannelSwap::BGR);
  // Undo returns the snapshots in reverse: the last click's BGR result, the restored entry after
  // GBR, the BRG result, then the entry.
  EXPECT_TRUE(Undo() == bgr);
  EXPECT_TRUE(Undo() == entered);
  EXPECT_TRUE(Undo() == afterBrg);
  EXPECT_TRUE(Undo() == entered);
}

TEST_F(AdjustDialogsTest, SwapStartsWithNoRadioCheckedAndWorksOnTheNewPicture) {
  Click<SwapColorsDialog>(&EditorDialogs::OnSwapColorsClicked, [](SwapColorsDialog& d) {
    d.OnRadioClicked(1);
    d.OnOkClicked();
  });
  Bitmap once = entered;
  effects::SwapChannels(once, effects::ChannelSwap::BGR);
  EXPECT_TRUE(editor.WorkingBitmap == once);
  // The single click and the commit.
  EXPECT_EQ(Pushes(), 2);
  Click<SwapColorsDialog>(&EditorDialogs::OnSwapColorsClicked, [](SwapColorsDialog& d) {
    // Each showing clears every radio, so clicking radio 1 again runs the swap a second time
    // instead of being ignored as already checked.
    EXPECT_TRUE((d.radioChecked == std::array<bool, 5>{}));
    d.OnRadioClicked(1);  // checks again: BGR twice gives the entered picture
    d.OnOkClicked();
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
}

// All four dialogs are translucent before they are first shown, at blend value 180, and the
// Transparent box switches one dialog's translucency off and back on.
TEST_F(AdjustDialogsTest, DialogsStartTranslucentAndTheBoxTogglesIt) {
  EXPECT_TRUE(dialogs.brightnessDialog.AlphaBlend());
  EXPECT_TRUE(dialogs.contrastDialog.AlphaBlend());
  EXPECT_TRUE(dialogs.rgbValuesDialog.AlphaBlend());
  EXPECT_TRUE(dialogs.swapColorsDialog.AlphaBlend());
  EXPECT_EQ(ModalDialog::kAlphaBlendValue, 180);
  dialogs.swapColorsDialog.OnTransparentClicked(false);
  EXPECT_FALSE(dialogs.swapColorsDialog.AlphaBlend());
  dialogs.swapColorsDialog.OnTransparentClicked(true);
  EXPECT_TRUE(dialogs.swapColorsDialog.AlphaBlend());
}

}  // namespace
}  // namespace glintex
