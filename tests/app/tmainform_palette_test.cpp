/*
 * Checks that building Tmainform paints the palette wheel (red at 132,66) and sets black and white
 * as the two colours. While the palette hint is active, the sample follows the pixel under the
 * mouse; a canvas hint resets it to kIdleSample and shows imgNislike again.
 */
#include <gtest/gtest.h>

#include "app/Tmainform.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

TEST(TmainformPalette, WheelIsPaintedAtCreationAndLeavingItGreysTheSample) {
  testing::FakeUi ui;
  Tmainform form(ui, TAppFolders{}, MakeSeededRandomSource(1));
  EXPECT_EQ(form.editor.palette.ImagePAL().Pixel(132, 66), MakeColor(255, 0, 0));
  EXPECT_EQ(form.editor.palette.pTbarva(), 0x000000u);
  EXPECT_EQ(form.editor.palette.pObarva(), 0xFFFFFFu);

  form.HintChanged(kHintPalette);
  form.editor.palette.ImagePALMouseMove(131, 66);
  EXPECT_EQ(form.editor.palette.PanelRGB(), form.editor.palette.ImagePAL().Pixel(131, 66));
  EXPECT_FALSE(form.editor.palette.imgNislikeVisible());
  form.HintChanged(kHintCanvas);
  EXPECT_EQ(form.editor.palette.PanelRGB(), ColorPalette::kIdleSample);
  EXPECT_TRUE(form.editor.palette.imgNislikeVisible());
}

}  // namespace
}  // namespace glintex
