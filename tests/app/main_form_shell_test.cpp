/*
 * Tests the main window shell. The translucency button toggles the window, giving opacity 200 when
 * it is on. The area under the mouse decides whether the normal preview shows and whether the
 * canvas coordinate readout in panel 1 is cleared.
 */
#include <gtest/gtest.h>

#include "app/MainForm.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

TEST(MainFormShell, TranslucencyButtonToggles) {
  testing::FakeUi ui;
  MainForm form(ui, AppFolders{}, MakeSeededRandomSource(1));
  EXPECT_FALSE(form.shell.translucent);
  form.OnTranslucencyClicked();
  EXPECT_TRUE(form.shell.translucent);
  EXPECT_EQ(form.shell.opacity, 200);
  form.OnTranslucencyClicked();
  EXPECT_FALSE(form.shell.translucent);
}

TEST(MainFormShell, TheAreaUnderTheMouseSwapsThePreviewAndClearsTheCanvasReadout) {
  testing::FakeUi ui;
  MainForm form(ui, AppFolders{}, MakeSeededRandomSource(1));
  form.shell.statusPanels[1] = "12, 7";
  form.OnMouseAreaChanged(MouseArea::Canvas);
  // Entering the canvas keeps the readout; moving onto the button preview empties it.
  EXPECT_EQ(form.shell.statusPanels[1], "12, 7");
  EXPECT_TRUE(form.shell.NormalPreviewVisible);
  form.OnMouseAreaChanged(MouseArea::ButtonPreview);
  EXPECT_FALSE(form.shell.NormalPreviewVisible);
  EXPECT_EQ(form.shell.statusPanels[1], "");
  form.OnMouseAreaChanged(MouseArea::Elsewhere);
  EXPECT_TRUE(form.shell.NormalPreviewVisible);
}

}  // namespace
}  // namespace glintex
