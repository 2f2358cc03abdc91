// The Effects window through the main window's Effects button: the list and
// strength it starts with and keeps, Apply as one committed undo step, the
// window's own undo and redo, and what closing leaves of the tool state.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "editor/AdjustFixture.h"
#include "effects/EffectList.h"

namespace glintex {
namespace {

using testing::AdjustFixture;

class EffectsWindowTest : public AdjustFixture {
 protected:
  // Returns the position of the entry in the window's effect list, or the list's size if the entry
  // is absent.
  int IndexOf(const EffectsDialog& window, const std::string& entry) {
    const auto& items = window.effectNames();
    return static_cast<int>(std::find(items.begin(), items.end(), entry) - items.begin());
  }
  // Opens the window through the Effects button and runs the given actions while it is up.
  void OpenEffects(std::function<void(EffectsDialog&)> user) {
    Click<EffectsDialog>(&EditorDialogs::OnEffectsClicked, std::move(user));
  }
  // Runs the named effect on a copy of the picture with a fresh source from the given seed. The
  // default of 7 is the seed these tests use to reproduce random effects such as Spray.
  Bitmap Effect(const char* upper, int v, Bitmap picture, std::uint64_t seed = 7) {
    const auto source = MakeSeededRandomSource(seed);
    effects::RunEffect(upper, v, picture, *source);
    return picture;
  }
};

TEST_F(EffectsWindowTest, StartsOpaqueSortedUnselectedAtStrengthOne) {
  const EffectsDialog& window = dialogs.effectsDialog;
  EXPECT_FALSE(window.AlphaBlend());
  EXPECT_EQ(window.selectedEffect(), -1);
  EXPECT_EQ(window.strength(), 1);
  // The list holds 18 names in sorted order.
  ASSERT_EQ(window.effectNames().size(), 18u);
  EXPECT_TRUE(std::is_sorted(window.effectNames().begin(), window.effectNames().end()));
  EXPECT_EQ(window.effectNames().front(), "Anti Alias");
}

TEST_F(EffectsWindowTest, TheStrengthReadOutFollowsTheBarWithinItsRange) {
  EffectsDialog& window = dialogs.effectsDialog;
  EXPECT_EQ(window.strengthText(), "1");
  struct Case {
    int moved;
    const char* shown;
  };
  // The bar keeps the strength within 0 to 10, so 11 shows as 10 and -3 as 0. The readout always
  // matches the stored strength.
  for (const Case c : {Case{7, "7"}, Case{10, "10"}, Case{0, "0"}, Case{11, "10"}, Case{-3, "0"}}) {
    window.SetStrength(c.moved);
    EXPECT_EQ(window.strengthText(), c.shown) << c.moved;
    EXPECT_EQ(window.strengthText(), std::to_string(window.strength())) << c.moved;
  }
}

TEST_F(EffectsWindowTest, ApplyWithNothingSelectedChangesNothing) {
  OpenEffects([&](EffectsDialog& w) {
    EXPECT_EQ(editor.effectsWindow, EffectsWindowState::Open);
    w.SetStrength(5);
    w.OnApplyClicked();
    w.OnCloseClicked();
  });
  // entered is the canvas as the fixture entered it, so nothing was drawn or pushed.
  EXPECT_TRUE(editor.WorkingBitmap == entered);
  EXPECT_EQ(Pushes(), 0);
  EXPECT_FALSE(project.ButtonChanged);
  // Closing the window leaves the pointer as the current tool.
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
}

TEST_F(EffectsWindowTest, EachApplyIsOneUndoStepThatTheWindowsButtonsWalk) {
  OpenEffects([&](EffectsDialog& w) {
    w.OnEffectSelected(IndexOf(w, "Invert"));
    w.OnApplyClicked();
    const Bitmap inverted = Effect("INVERT", 1, entered);
    EXPECT_TRUE(editor.DisplayBitmap == inverted);
    // The edited picture is the 90x30 pattern with seed 5, inverted the same way as the canvas.
    EXPECT_TRUE(editor.EditedPicture == Effect("INVERT", 1, testing::Pattern(90, 30, 5)));
    EXPECT_TRUE(project.ButtonChanged);
    EXPECT_EQ(Pushes(), 1);
    w.OnEffectSelected(IndexOf(w, "Lightness"));  // at the starting strength: a = 5
    w.OnApplyClicked();
    // Lightness ran at the window's strength of 1.
    EXPECT_TRUE(editor.WorkingBitmap == Effect("LIGHTNESS", 1, inverted));
    w.OnUndoClicked();
    EXPECT_TRUE(editor.WorkingBitmap == inverted);
    w.OnUndoClicked();
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    w.OnRedoClicked();
    EXPECT_TRUE(editor.WorkingBitmap == inverted);
    // Only the two applies pushed steps; the window's undo and redo moved within them.
    EXPECT_EQ(Pushes(), 2);  // undo and redo push nothing
    w.OnCloseClicked();
  });
}

TEST_F(EffectsWindowTest, RandomEffectsDrawFromTheRunsSource) {
  OpenEffects([&](EffectsDialog& w) {
    w.OnEffectSelected(IndexOf(w, "Spray"));
    w.SetStrength(4);
    w.OnApplyClicked();
    w.OnCloseClicked();
  });
  const Bitmap sprayed = Effect("SPRAY", 4, entered);
  EXPECT_FALSE(sprayed == entered);
  // The window's spray is reproduced only if the effect drew from a source seeded like the one
  // Effect uses.
  EXPECT_TRUE(editor.WorkingBitmap == Committed(sprayed));
}

TEST_F(EffectsWindowTest, EntryStrengthAndBoxAreKeptBetweenOpenings) {
  OpenEffects([&](EffectsDialog& w) {
    w.OnEffectSelected(IndexOf(w, "Lightness"));
    w.SetStrength(4);
    w.SetStrength(11);  // the bar ends at 10
    EXPECT_EQ(w.strength(), 10);
    w.SetStrength(4);
    // The transparent box sets AlphaBlend, which is kept for the next opening along with the entry
    // and strength.
    w.OnTransparentClicked(true);
    w.OnCloseClicked();
  });
  OpenEffects([&](EffectsDialog& w) {
    EXPECT_EQ(w.selectedEffect(), IndexOf(w, "Lightness"));
    EXPECT_EQ(w.strength(), 4);
    EXPECT_TRUE(w.AlphaBlend());
    w.OnApplyClicked();
    w.OnCloseClicked();
  });
  EXPECT_TRUE(editor.WorkingBitmap == Effect("LIGHTNESS", 4, entered));
  // The first opening applied nothing, so the one push is the second opening's apply.
  EXPECT_EQ(Pushes(), 1);
}

TEST_F(EffectsWindowTest, WhileTheWindowIsUpNoToolDrawsOnTheCanvas) {
  editor.OnToolClicked(Context(), Tool::Pencil);
  OpenEffects([&](EffectsDialog& w) {
    // These mouse events go to the canvas while the window is open, with the pencil as the chosen
    // tool.
    editor.OnCanvasMouseDown(Context(), {MouseButton::Left, kLeftHeld, 20, 20});
    editor.OnCanvasMouseMove(Context(), {MouseButton::Left, kLeftHeld, 200, 100});
    editor.OnCanvasMouseUp(Context(), {MouseButton::Left, 0, 200, 100});
    EXPECT_TRUE(editor.WorkingBitmap == entered);
    EXPECT_FALSE(editor.MouseDrawing) << "unlike the pointer's, the release ends the press";
    w.OnCloseClicked();
  });
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
}

TEST_F(EffectsWindowTest, ApplyEndsAShapeDragWithoutDrawingTheShape) {
  editor.OnToolClicked(Context(), Tool::Rectangle);
  editor.OnCanvasMouseDown(Context(), {MouseButton::Left, kLeftHeld, 20, 20});
  editor.OnCanvasMouseMove(Context(), {MouseButton::Left, kLeftHeld, 200, 100});
  // The rubber band is on the canvas at this point, which the assertion below checks.
  const Bitmap banded = editor.WorkingBitmap;
  ASSERT_FALSE(banded == entered);
  OpenEffects([&](EffectsDialog& w) {
    w.OnEffectSelected(IndexOf(w, "Invert"));
    w.OnApplyClicked();
    w.OnCloseClicked();
  });
  EXPECT_TRUE(editor.WorkingBitmap == Committed(Effect("INVERT", 1, banded)))
      << "the band stays: no rectangle is drawn over it";
  EXPECT_FALSE(editor.ShapeInProgress);
  EXPECT_FALSE(editor.MouseDrawing);
}

TEST_F(EffectsWindowTest, AWindowThatThrowsStillGivesTheCanvasBackToThePointer) {
  editor.OnToolClicked(Context(), Tool::Pencil);
  // The exception comes from inside the window's actions and is expected to reach the caller.
  EXPECT_THROW(OpenEffects([](EffectsDialog&) { throw std::runtime_error("the window went"); }),
               std::runtime_error);
  // Even after the throw, the window state is Closed and the pointer is back, with the arrow
  // cursor.
  EXPECT_EQ(editor.effectsWindow, EffectsWindowState::Closed);
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
  EXPECT_EQ(editor.canvasCursor, EditorCursor::Arrow);
}

TEST_F(EffectsWindowTest, ClosingPressesThePointerAndEndsDrawing) {
  struct Case {
    const char* name;
    void (*close)(EffectsDialog&);
  };
  // The three ways to end: the Close button, the frame's close, and leaving the window open when
  // the actions return.
  const Case cases[] = {{"Close", [](EffectsDialog& w) { w.OnCloseClicked(); }},
                        {"frame", [](EffectsDialog& w) { w.OnClose(); }},
                        {"unclosed", [](EffectsDialog&) {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A drawing state is set so each close can be seen to reset it.
    editor.toolButtonDown = Tool::Spray;
    editor.MouseDrawing = true;
    editor.canvasCursor = EditorCursor::Spray;
    OpenEffects([&](EffectsDialog& w) {
      c.close(w);
      // Only a close made inside the actions can be observed in the Closing state, with the
      // pointer button already down.
      if (!w.IsOpen()) {
        EXPECT_EQ(editor.effectsWindow, EffectsWindowState::Closing);
        EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
      }
    });
    // Even the unclosed case ends with the window closed once OpenEffects returns.
    EXPECT_FALSE(dialogs.effectsDialog.IsOpen());
    EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
    EXPECT_FALSE(editor.MouseDrawing);
    EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
    EXPECT_EQ(editor.effectsWindow, EffectsWindowState::Closed);
    EXPECT_EQ(editor.canvasCursor, EditorCursor::Arrow);
  }
  // No way of closing pushes an undo step.
  EXPECT_EQ(Pushes(), 0);
}

}  // namespace
}  // namespace glintex
