/*
 * Checks two parts of Tmainform's shell state: the translucency button toggles translucency at
 * opacity 200, and the hint codes decide whether SlikaA shows and whether status panel 1 is
 * cleared.
 */
#include <gtest/gtest.h>

#include "app/Tmainform.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

TEST(TmainformShell, TranslucencyButtonToggles) {
  testing::FakeUi ui;
  Tmainform form(ui, TAppFolders{}, MakeSeededRandomSource(1));
  EXPECT_FALSE(form.shell.translucent);
  form.sbtranspClick();
  EXPECT_TRUE(form.shell.translucent);
  EXPECT_EQ(form.shell.opacity, 200);
  form.sbtranspClick();
  EXPECT_FALSE(form.shell.translucent);
}

TEST(TmainformShell, HintCodesSwapThePreviewAndClearTheCanvasReadout) {
  testing::FakeUi ui;
  Tmainform form(ui, TAppFolders{}, MakeSeededRandomSource(1));
  form.shell.statusPanels[1] = "12, 7";
  form.HintChanged(kHintCanvas);
  EXPECT_EQ(form.shell.statusPanels[1], "12, 7");
  EXPECT_TRUE(form.shell.SlikaAVisible);
  // Only the preview hint hides SlikaA and clears the canvas readout; an empty hint shows SlikaA
  // again.
  form.HintChanged(kHintPreview);
  EXPECT_FALSE(form.shell.SlikaAVisible);
  EXPECT_EQ(form.shell.statusPanels[1], "");
  form.HintChanged("");
  EXPECT_TRUE(form.shell.SlikaAVisible);
}

}  // namespace
}  // namespace glintex
