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

class AdjustDialogsTest : public AdjustFixture {};

Bitmap Adjusted(const Bitmap& picture, void (*adjust)(Bitmap&, int), int p) {
  Bitmap b = picture;
  adjust(b, p);
  return b;
}

// Brightness and Contrast share their dialog; Brightness alone pushes one
// more snapshot as it closes.
struct SliderCase {
  const char* name;
  const char* kind;
  void (EditorDialogs::*button)(const AdjustContext&);
  SliderDialog& (*dialog)(EditorDialogs&);
  void (*adjust)(Bitmap&, int);
  int closePushes;
};

const SliderCase kSliders[] = {
    {"brightness", "Tfbrightnes", &EditorDialogs::SpeedButton27Click,
     [](EditorDialogs& d) -> SliderDialog& { return d.fbrightnes; }, effects::AdjustBrightness, 1},
    {"contrast", "Tfontrast", &EditorDialogs::SpeedButton28Click,
     [](EditorDialogs& d) -> SliderDialog& { return d.fontrast; }, effects::AdjustContrast, 0},
};

TEST_F(AdjustDialogsTest, SliderOkKeepsTheLastMoveAndTheHistoryStepsBackThroughIt) {
  for (const SliderCase& c : kSliders) {
    SCOPED_TRACE(c.name);
    SetUp();
    editor.CurrentTool = kToolPencil;  // a tool chosen before the button
    editor.MouseDrawing = true;
    editor.toolButtonDown = kToolPencil;
    Bitmap preview;
    Click<SliderDialog>(c.button, [&](SliderDialog& d) {
      EXPECT_TRUE(d.AlphaBlend());
      EXPECT_EQ(d.sbs(), 0);
      EXPECT_EQ(editor.toolButtonDown, kToolPointer);
      EXPECT_EQ(editor.CurrentTool, kToolPencil);  // the tool changes only after the dialog
      d.SetSbs(100);
      d.SetSbs(-60);  // moves never accumulate: always from the base picture
      preview = editor.DisplayBitmap;
      d.bb2Click();
    }, c.kind);
    const Bitmap expected = Adjusted(entered, c.adjust, -60);
    EXPECT_TRUE(preview == expected);
    EXPECT_TRUE(editor.WorkingBitmap == expected);
    EXPECT_TRUE(editor.EditedPicture == Adjusted(testing::Pattern(90, 30, 5), c.adjust, -60));
    EXPECT_TRUE(imagezoom == editor.EditedPicture);
    EXPECT_TRUE(project.ButtonChanged);
    EXPECT_EQ(editor.CurrentTool, kToolPointer);
    EXPECT_EQ(editor.atiCursor, kDefaultCursor);
    // The release ran with the pencil still current, which ends its drawing.
    EXPECT_FALSE(editor.MouseDrawing);
    ASSERT_EQ(Pushes(), 1 + c.closePushes);
    for (int i = 0; i < c.closePushes; ++i) EXPECT_TRUE(Undo() == expected);
    EXPECT_TRUE(Undo() == entered);
  }
}

TEST_F(AdjustDialogsTest, SliderCancelRestoresExactlyAndKeepsTheShownStateInTheHistory) {
  for (const SliderCase& c : kSliders) {
    SCOPED_TRACE(c.name);
    SetUp();
    Click<SliderDialog>(c.button, [](SliderDialog& d) {
      d.SetSbs(200);
      d.bb1Click();
    }, c.kind);
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    EXPECT_TRUE(editor.DisplayBitmap == entered);
    EXPECT_TRUE(editor.EditedPicture == testing::Pattern(90, 30, 5));
    EXPECT_TRUE(project.ButtonChanged);  // set by the move, not undone by Cancel
    ASSERT_EQ(Pushes(), 1 + c.closePushes);
    // Brightness's close pushed the shown picture; the commit pushed the restored one.
    if (c.closePushes == 1) {
      EXPECT_TRUE(Undo() == Adjusted(entered, c.adjust, 200));
    }
    EXPECT_TRUE(Undo() == entered);
  }
}

TEST_F(AdjustDialogsTest, SliderStartsAtZeroFromThePictureOfEachShowing) {
  Click<Tfbrightnes>(&EditorDialogs::SpeedButton27Click, [](Tfbrightnes& d) {
    d.SetSbs(255);
    d.bb2Click();
  });
  const Bitmap white = editor.WorkingBitmap;
  project.ButtonChanged = false;
  Click<Tfbrightnes>(&EditorDialogs::SpeedButton27Click, [&](Tfbrightnes& d) {
    // The bar went back from 255 to 0, which redraws the new base as it is.
    EXPECT_EQ(d.sbs(), 0);
    EXPECT_TRUE(d.base == white);
    EXPECT_TRUE(editor.WorkingBitmap == white);
    d.SetSbs(-255);
    d.bb2Click();
  });
  EXPECT_TRUE(editor.WorkingBitmap == Adjusted(white, effects::AdjustBrightness, -255));
}

TEST_F(AdjustDialogsTest, ADialogClosedByItsFrameIsCancelled) {
  Click<Tfbrightnes>(&EditorDialogs::SpeedButton27Click, [](Tfbrightnes& d) {
    d.SetSbs(90);
    d.FormClose();
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_EQ(Pushes(), 2);
  // A window that returns without closing the dialog counts the same.
  Click<Tfontrast>(&EditorDialogs::SpeedButton28Click, [](Tfontrast& d) { d.SetSbs(90); });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_FALSE(dialogs.fontrast.IsOpen());
  EXPECT_EQ(dialogs.fontrast.Result(), ModalResult::Cancel);
  EXPECT_EQ(Pushes(), 3);
}

TEST_F(AdjustDialogsTest, RgbShowsItsValuesAndABarBackAtZeroRestoresTheChannel) {
  Click<Tfrgb>(&EditorDialogs::SpeedButton25Click, [&](Tfrgb& d) {
    EXPECT_TRUE(d.source == entered);
    EXPECT_EQ(d.red + d.ged + d.bed, "000");
    d.SetBar(Tfrgb::Bar::rtb, 5);
    d.SetBar(Tfrgb::Bar::gtb, -5);
    EXPECT_EQ(d.red, "+5");
    EXPECT_EQ(d.ged, "-5");
    EXPECT_EQ(d.bed, "0");
    EXPECT_EQ(editor.DisplayBitmap.Pixel(0, 0),
              MakeColor(RedOf(entered.Pixel(0, 0)) + 5, GreenOf(entered.Pixel(0, 0)) - 5,
                        BlueOf(entered.Pixel(0, 0))));
    d.SetBar(Tfrgb::Bar::rtb, 255);
    EXPECT_EQ(RedOf(editor.WorkingBitmap.Pixel(17, 3)), 255);
    d.SetBar(Tfrgb::Bar::rtb, 0);
    d.SetBar(Tfrgb::Bar::gtb, 0);
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    d.SetBar(Tfrgb::Bar::btb, -300);  // the bar stops at its end
    EXPECT_EQ(d.Position(Tfrgb::Bar::btb), -255);
    EXPECT_EQ(d.bed, "-255");
    d.bb2Click();
  });
  EXPECT_FALSE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 1);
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
  Click<Tfrgb>(&EditorDialogs::SpeedButton25Click, [](Tfrgb& d) {
    d.SetBar(Tfrgb::Bar::gtb, 40);
    d.bb2Click();
  });
  const Bitmap greener = editor.WorkingBitmap;
  Click<Tfrgb>(&EditorDialogs::SpeedButton25Click, [&](Tfrgb& d) {
    EXPECT_EQ(d.Position(Tfrgb::Bar::gtb), 0);
    EXPECT_EQ(d.ged, "0");
    EXPECT_TRUE(d.DestImage == greener);
    d.SetBar(Tfrgb::Bar::rtb, -100);
    d.bb1Click();
  });
  EXPECT_TRUE(editor.WorkingBitmap == greener);
  EXPECT_EQ(Pushes(), 2);
  EXPECT_FALSE(project.ButtonChanged);
}

TEST_F(AdjustDialogsTest, SwapPushesEveryClickAndCancelKeepsThoseSnapshots) {
  Bitmap afterBrg = entered;
  effects::SwapChannels(afterBrg, effects::ChannelSwap::BRG);
  Click<Tfswap>(&EditorDialogs::SpeedButton29Click, [&](Tfswap& d) {
    EXPECT_EQ(Tfswap::RadioText(2), "RGB to BRG");
    d.R1Click(2);  // "RGB to BRG"
    EXPECT_TRUE(editor.DisplayBitmap == afterBrg);
    d.R1Click(2);  // already checked: nothing runs
    EXPECT_EQ(Pushes(), 1);
    d.R1Click(4);  // "RGB to GBR" undoes BRG
    EXPECT_TRUE((d.R == std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    d.R1Click(1);  // "RGB to BGR"
    d.bb1Click();
    EXPECT_TRUE(d.work.Empty());
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_FALSE(project.ButtonChanged);
  ASSERT_EQ(Pushes(), 4);  // three clicks and the commit
  Bitmap bgr = entered;
  effects::SwapChannels(bgr, effects::ChannelSwap::BGR);
  EXPECT_TRUE(Undo() == bgr);
  EXPECT_TRUE(Undo() == entered);
  EXPECT_TRUE(Undo() == afterBrg);
  EXPECT_TRUE(Undo() == entered);
}

TEST_F(AdjustDialogsTest, SwapStartsWithNoRadioCheckedAndWorksOnTheNewPicture) {
  Click<Tfswap>(&EditorDialogs::SpeedButton29Click, [](Tfswap& d) {
    d.R1Click(1);
    d.bb2Click();
  });
  Bitmap once = entered;
  effects::SwapChannels(once, effects::ChannelSwap::BGR);
  EXPECT_TRUE(editor.WorkingBitmap == once);
  EXPECT_EQ(Pushes(), 2);
  Click<Tfswap>(&EditorDialogs::SpeedButton29Click, [](Tfswap& d) {
    EXPECT_TRUE((d.R == std::array<bool, 5>{}));
    d.R1Click(1);  // checks again: BGR twice gives the entered picture
    d.bb2Click();
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
}

TEST_F(AdjustDialogsTest, DialogsStartTranslucentAndTheBoxTogglesIt) {
  EXPECT_TRUE(dialogs.fbrightnes.AlphaBlend());
  EXPECT_TRUE(dialogs.fontrast.AlphaBlend());
  EXPECT_TRUE(dialogs.frgb.AlphaBlend());
  EXPECT_TRUE(dialogs.fswap.AlphaBlend());
  EXPECT_EQ(ModalDialog::kAlphaBlendValue, 180);
  dialogs.fswap.cbtrClick(false);
  EXPECT_FALSE(dialogs.fswap.AlphaBlend());
  dialogs.fswap.cbtrClick(true);
  EXPECT_TRUE(dialogs.fswap.AlphaBlend());
}

}  // namespace
}  // namespace glintex
