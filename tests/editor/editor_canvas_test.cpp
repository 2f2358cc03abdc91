// The canvas's and panel's mouse handlers with the pointer tool, the flip
// and mirror buttons, and the panel colour.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "effects/FlipMirror.h"

namespace glintex {
namespace {

class EditorCanvasTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    // A 100 x 25 picture maps to a 450 x 112 canvas at zoom 4.5.
    EnterWith(testing::Pattern(100, 25));
    // Cleared so each test can see whether a handler marks the button as changed.
    project.ButtonChanged = false;
  }
};

TEST_F(EditorCanvasTest, EachFlipButtonChangesTheCanvasAndCommitsWithoutMarkingAChange) {
  struct Case {
    const char* name;
    // Each button handler is paired with the effects function the test applies to its own copy of
    // the canvas.
    void (PictureEditor::*button)(const EditorContext&);
    void (*operation)(Bitmap&);
  };
  const Case cases[] = {{"flipTopToBottomButton", &PictureEditor::OnFlipTopToBottomClicked, effects::FlipTopToBottom},
                        {"flipLeftToRightButton", &PictureEditor::OnFlipLeftToRightClicked, effects::FlipLeftToRight},
                        {"mirrorDownButton", &PictureEditor::OnMirrorDownClicked, effects::MirrorDown},
                        {"mirrorRightButton", &PictureEditor::OnMirrorRightClicked, effects::MirrorRight}};
  // Line is set beforehand to show that the buttons leave the current tool alone.
  editor.CurrentTool = Tool::Line;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap expected = editor.WorkingBitmap;
    c.operation(expected);
    // Each button must add exactly one history step.
    const int count = editor.history.UndoCount();
    (editor.*c.button)(Context());
    // The real picture is compared at its 100 x 25 size through Enlarged; the canvas bitmaps are
    // compared through Committed.
    EXPECT_TRUE(editor.EditedPicture == Enlarged(expected, 100, 25));
    EXPECT_TRUE(editor.WorkingBitmap == Committed(expected));
    EXPECT_TRUE(editor.DisplayBitmap == Committed(expected));
    EXPECT_TRUE(previewPicture == editor.EditedPicture);
    EXPECT_EQ(editor.history.UndoCount(), count + 1);
    EXPECT_FALSE(project.ButtonChanged);
    EXPECT_EQ(editor.CurrentTool, Tool::Line);
  }
}

TEST_F(EditorCanvasTest, APressOnThePanelClicksThePointerAtTheTopLeftPixelAndCommits) {
  editor.OnCanvasPanelMouseDown(Context());
  EXPECT_TRUE(project.ButtonChanged);
  EXPECT_EQ(status[1], "1:1");
  EXPECT_EQ(editor.history.UndoCount(), 3);
  EXPECT_TRUE(editor.MouseDrawing) << "the pointer's release keeps following";
}

TEST_F(EditorCanvasTest, MovesShowTheRealPicturesPixelInStatusPanel1) {
  // Status shows 1-based picture pixels, truncating canvas position / 4.5: 449 / 4.5 = 99.8 gives
  // 100 and 111 / 4.5 = 24.7 gives 25, while (4, 5) gives 0.9 and 1.1, shown as 1:2.
  editor.OnCanvasMouseMove(Context(), {MouseButton::Left, 0, 449, 111});
  EXPECT_EQ(status[1], "100:25");
  editor.OnCanvasMouseMove(Context(), {MouseButton::Left, 0, 4, 5});
  EXPECT_EQ(status[1], "1:2");
}

TEST_F(EditorCanvasTest, AReleaseWithAnotherToolEndsTheDrawing) {
  editor.OnCanvasMouseDown(Context(), {MouseButton::Left, kLeftHeld, 30, 30});
  // The tool is switched between press and release; the release still ends the drawing and adds no
  // history step.
  editor.CurrentTool = Tool::Pencil;
  editor.OnCanvasMouseUp(Context(), {MouseButton::Left, 0, 30, 30});
  EXPECT_FALSE(editor.MouseDrawing);
  EXPECT_EQ(editor.history.UndoCount(), 3);
}

TEST_F(EditorCanvasTest, TheCanvasColourComesFromTheColourDialog) {
  // The first click is cancelled and keeps the starting grey; the second takes green, and the
  // Preview window and the settings follow it.
  ui.colorChoices = {std::nullopt, Color{0x00FF00}};
  editor.OnCanvasColorClicked(Context());
  EXPECT_EQ(editor.canvasPanelColor, 0x808080u);
  editor.OnCanvasColorClicked(Context());
  EXPECT_EQ(editor.canvasPanelColor, 0x00FF00u);
  EXPECT_EQ(previewColor, 0x00FF00u);

  Settings settings;
  editor.WriteToSettings(settings);
  EXPECT_EQ(settings.canvasPanelColor, 0x00FF00u);
}

}  // namespace
}  // namespace glintex
