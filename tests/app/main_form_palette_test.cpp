/*
 * Tests the editor palette inside MainForm: the colour wheel is already painted when the form is
 * constructed, with a black foreground and a white background, and moving the mouse from the wheel
 * to the canvas resets the sample to the idle colour and shows the cross again.
 */
#include <gtest/gtest.h>

#include "app/MainForm.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

TEST(MainFormPalette, WheelIsPaintedAtCreationAndLeavingItGreysTheSample) {
  testing::FakeUi ui;
  MainForm form(ui, AppFolders{}, MakeSeededRandomSource(1));
  EXPECT_EQ(form.editor.palette.WheelImage().Pixel(132, 66), MakeColor(255, 0, 0));
  EXPECT_EQ(form.editor.palette.ForegroundColor(), 0x000000u);
  EXPECT_EQ(form.editor.palette.BackgroundColor(), 0xFFFFFFu);

  form.OnMouseAreaChanged(MouseArea::ColorWheel);
  // On the wheel the sample follows the pixel under the mouse and the cross is hidden.
  form.editor.palette.OnWheelMouseMove(131, 66);
  EXPECT_EQ(form.editor.palette.SampleColor(), form.editor.palette.WheelImage().Pixel(131, 66));
  EXPECT_FALSE(form.editor.palette.CrossVisible());
  form.OnMouseAreaChanged(MouseArea::Canvas);
  EXPECT_EQ(form.editor.palette.SampleColor(), ColorPalette::kIdleSample);
  EXPECT_TRUE(form.editor.palette.CrossVisible());
}

}  // namespace
}  // namespace glintex
