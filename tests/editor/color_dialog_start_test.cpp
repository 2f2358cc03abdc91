// Every colour the editor lets the user change opens the colour dialog on
// that colour, not on the colour chosen last elsewhere; OK takes the choice
// and Cancel keeps the colour.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "editor/EditorFixture.h"

namespace glintex {
namespace {

class EditorColorDialogTest : public testing::EditorFixture {};

TEST_F(EditorColorDialogTest, PaletteAndCanvasColoursOpenTheDialogOnThemselves) {
  struct Case {
    const char* what;
    std::function<void()> click;
    std::function<Color()> colour;
  };
  const Case cases[] = {
      {"foreground", [this] { editor.palette.OnForegroundClicked(ui, colorDialog); },
       [this] { return editor.palette.ForegroundColor(); }},
      {"background", [this] { editor.palette.OnBackgroundClicked(ui, colorDialog); },
       [this] { return editor.palette.BackgroundColor(); }},
      {"canvas", [this] { editor.OnCanvasColorClicked(Context()); },
       [this] { return editor.canvasPanelColor; }},
  };
  for (const Case& c : cases) {
    editor.palette.SetForeground(MakeColor(10, 20, 30));
    editor.palette.SetBackground(MakeColor(40, 50, 60));
    editor.canvasPanelColor = MakeColor(70, 80, 90);
    const Color before = c.colour();
    colorDialog.Color = 0x000000;  // chosen last somewhere else
    ui.colorStarts.clear();
    ui.colorChoices = {std::nullopt, MakeColor(1, 2, 3)};
    c.click();
    EXPECT_EQ(c.colour(), before) << c.what << ": cancelled";
    EXPECT_EQ(colorDialog.Color, 0x000000u) << c.what << ": a cancel keeps the colour chosen last";
    c.click();
    EXPECT_EQ(c.colour(), MakeColor(1, 2, 3)) << c.what;
    EXPECT_EQ(colorDialog.Color, MakeColor(1, 2, 3)) << c.what;
    EXPECT_EQ(ui.colorStarts, (std::vector<Color>{before, before})) << c.what;
  }
  EXPECT_EQ(previewColor, MakeColor(1, 2, 3)) << "the Preview window follows the canvas colour";
}

}  // namespace
}  // namespace glintex
