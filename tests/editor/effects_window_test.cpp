// The Effects window through the main window's Effects button: the list and
// strength it starts with and keeps, Apply as one committed undo step, the
// window's own undo and redo, and what closing leaves of the tool state.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/AdjustFixture.h"
#include "effects/EffectList.h"

namespace glintex {
namespace {

using testing::AdjustFixture;

class EffectsWindowTest : public AdjustFixture {
 protected:
  int IndexOf(const Tfcontrol& window, const std::string& entry) {
    const auto& items = window.efectboxItems();
    return static_cast<int>(std::find(items.begin(), items.end(), entry) - items.begin());
  }
  void OpenEffects(std::function<void(Tfcontrol&)> user) {
    Click<Tfcontrol>(&EditorDialogs::SpeedButton21Click, std::move(user));
  }
  Bitmap Effect(const char* upper, int v, Bitmap picture, std::uint64_t seed = 7) {
    const auto source = MakeSeededRandomSource(seed);
    effects::RunEffect(upper, v, picture, *source);
    return picture;
  }
};

TEST_F(EffectsWindowTest, StartsOpaqueSortedUnselectedAtStrengthOne) {
  const Tfcontrol& window = dialogs.fcontrol;
  EXPECT_FALSE(window.AlphaBlend());
  EXPECT_EQ(window.efectboxIndex(), -1);
  EXPECT_EQ(window.tb1(), 1);
  ASSERT_EQ(window.efectboxItems().size(), 18u);
  EXPECT_TRUE(std::is_sorted(window.efectboxItems().begin(), window.efectboxItems().end()));
  EXPECT_EQ(window.efectboxItems().front(), "Anti Alias");
}

TEST_F(EffectsWindowTest, ApplyWithNothingSelectedChangesNothing) {
  OpenEffects([&](Tfcontrol& w) {
    EXPECT_EQ(editor.CurrentTool, kToolEffectsOpen);
    w.SetTb1(5);
    w.BB2Click();
    w.BB1Click();
  });
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_EQ(Pushes(), 0);
  EXPECT_FALSE(project.ButtonChanged);
  EXPECT_EQ(editor.CurrentTool, kToolPointer);
}

TEST_F(EffectsWindowTest, EachApplyIsOneUndoStepThatTheWindowsButtonsWalk) {
  OpenEffects([&](Tfcontrol& w) {
    w.efectboxSelect(IndexOf(w, "Invert"));
    w.BB2Click();
    const Bitmap inverted = Effect("INVERT", 1, entered);
    EXPECT_TRUE(editor.DisplayBitmap == inverted);
    EXPECT_TRUE(editor.EditedPicture == Effect("INVERT", 1, testing::Pattern(90, 30, 5)));
    EXPECT_TRUE(project.ButtonChanged);
    EXPECT_EQ(Pushes(), 1);
    w.efectboxSelect(IndexOf(w, "Lightness"));  // at the starting strength: a = 5
    w.BB2Click();
    EXPECT_TRUE(editor.WorkingBitmap == Effect("LIGHTNESS", 1, inverted));
    w.SpeedButton24Click();
    EXPECT_TRUE(editor.WorkingBitmap == inverted);
    w.SpeedButton24Click();
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    w.SpeedButton23Click();
    EXPECT_TRUE(editor.WorkingBitmap == inverted);
    EXPECT_EQ(Pushes(), 2);  // undo and redo push nothing
    w.BB1Click();
  });
}

TEST_F(EffectsWindowTest, RandomEffectsDrawFromTheRunsSource) {
  OpenEffects([&](Tfcontrol& w) {
    w.efectboxSelect(IndexOf(w, "Spray"));
    w.SetTb1(4);
    w.BB2Click();
    w.BB1Click();
  });
  const Bitmap sprayed = Effect("SPRAY", 4, entered);
  EXPECT_FALSE(sprayed == entered);
  EXPECT_TRUE(editor.WorkingBitmap == sprayed);
}

TEST_F(EffectsWindowTest, EntryStrengthAndBoxAreKeptBetweenOpenings) {
  OpenEffects([&](Tfcontrol& w) {
    w.efectboxSelect(IndexOf(w, "Lightness"));
    w.SetTb1(4);
    w.SetTb1(11);  // the bar ends at 10
    EXPECT_EQ(w.tb1(), 10);
    w.SetTb1(4);
    w.cbtrClick(true);
    w.BB1Click();
  });
  OpenEffects([&](Tfcontrol& w) {
    EXPECT_EQ(w.efectboxIndex(), IndexOf(w, "Lightness"));
    EXPECT_EQ(w.tb1(), 4);
    EXPECT_TRUE(w.AlphaBlend());
    w.BB2Click();
    w.BB1Click();
  });
  EXPECT_TRUE(editor.WorkingBitmap == Effect("LIGHTNESS", 4, entered));
  EXPECT_EQ(Pushes(), 1);
}

TEST_F(EffectsWindowTest, ClosingPressesThePointerAndEndsDrawing) {
  struct Case {
    const char* name;
    void (*close)(Tfcontrol&);
  };
  const Case cases[] = {{"Close", [](Tfcontrol& w) { w.BB1Click(); }},
                        {"frame", [](Tfcontrol& w) { w.FormClose(); }},
                        {"unclosed", [](Tfcontrol&) {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor.toolButtonDown = kToolSpray;
    editor.MouseDrawing = true;
    editor.atiCursor = 3;
    OpenEffects([&](Tfcontrol& w) {
      c.close(w);
      if (!w.IsOpen()) {
        EXPECT_EQ(editor.CurrentTool, kToolEffectsClosing);
        EXPECT_EQ(editor.toolButtonDown, kToolPointer);
      }
    });
    EXPECT_FALSE(dialogs.fcontrol.IsOpen());
    EXPECT_EQ(editor.toolButtonDown, kToolPointer);
    EXPECT_FALSE(editor.MouseDrawing);
    EXPECT_EQ(editor.CurrentTool, kToolPointer);
    EXPECT_EQ(editor.atiCursor, kDefaultCursor);
  }
  EXPECT_EQ(Pushes(), 0);
}

}  // namespace
}  // namespace glintex
