// Entering the editor, the commit step, and undo / redo as the user sees
// them: what the canvas, EditedPicture and the Preview show.
#include <gtest/gtest.h>

#include <vector>

#include "EditorFixture.h"
#include "picture/PictureFile.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

// The entered canvas is 450 by 112 because a 100 by 25 picture at the 4.5 zoom is 112.5 pixels
// high, cut to 112.
class PictureEditorTest : public testing::EditorFixture {
 protected:
  // The canvas as a wide picture's first entry shows it.
  Bitmap EnteredCanvas() const { return Enlarged(generated, 450, 112); }
};

// A single entry runs the generator once, which is why paints is 1, and it leaves two snapshots
// with the position on the second.
TEST_F(PictureEditorTest, EnteringShowsTheEnlargedPictureAndStartsTheHistory) {
  EnterWith(testing::Pattern(100, 25));
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(project.ButtonChanged);
  EXPECT_TRUE(editor.EditorShown);
  EXPECT_EQ(status[0], "100 X 25");
  EXPECT_EQ(pages.page, MainPage::Editor);
  EXPECT_FALSE(workshopBackEnabled);
  EXPECT_FALSE(workshopNextEnabled);
  EXPECT_TRUE(saveAsButtonEnabled);
  EXPECT_EQ(previewColor, 0x123456u) << "the new-button page's backdrop";
  EXPECT_TRUE(previewPicture == generated);

  // 4.5 is 450 divided by the picture's width of 100.
  EXPECT_DOUBLE_EQ(editor.ZoomScale, 4.5);
  EXPECT_TRUE(editor.WorkingBitmap == EnteredCanvas());
  EXPECT_TRUE(editor.DisplayBitmap == editor.WorkingBitmap);
  EXPECT_EQ(editor.canvasPosition, (Point{57, 170}));
  EXPECT_EQ(editor.history.UndoCount(), 2);
  EXPECT_EQ(editor.history.UndoPosition(), 2);
  EXPECT_EQ(editor.history.UndoOrder(), (std::vector<int>{0, 0}));
}

// With KeepPicture set, EnterEditor uses the EditedPicture already given and paints nothing, then
// clears the flag so that the next entry generates again.
TEST_F(PictureEditorTest, KeepPictureSkipsTheGeneratorOnce) {
  editor.KeepPicture = true;
  editor.EditedPicture = testing::Pattern(30, 60);
  editor.EnterEditor(Context());
  EXPECT_EQ(paints, 0);
  EXPECT_FALSE(editor.KeepPicture);
  // A 30 by 60 picture gets a zoom of 7.5, so its canvas is 225 by 450.
  EXPECT_EQ(editor.WorkingBitmap.Width(), 225);
  EXPECT_EQ(editor.canvasPosition.y, 1) << "a tall canvas hangs from the top";
}

// Right after entering, undo drops to position 0 and still shows the entered picture, because the
// two entry snapshots hold the same canvas.
TEST_F(PictureEditorTest, RightAfterEnteringUndoShowsTheEnteredPictureFromThePlaceholder) {
  EnterWith(testing::Pattern(100, 25));
  editor.OnUndoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 0);
  EXPECT_TRUE(editor.WorkingBitmap == EnteredCanvas());
  EXPECT_TRUE(editor.EditedPicture == generated);
  // At position 0 there is nothing older, so a second undo leaves the position where it is.
  editor.OnUndoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 0);
}

// One drawn step adds a third snapshot. With a step taken, undo lands on position 1 and stops
// there rather than going on to 0.
TEST_F(PictureEditorTest, AfterOneStepUndoShowsTheEnteredPictureAndThenRefuses) {
  EnterWith(testing::Pattern(100, 25));
  Draw(10, 10, 0x0000FF);
  EXPECT_EQ(editor.history.UndoCount(), 3);
  EXPECT_NE(editor.EditedPicture, generated) << "the commit reduced the drawing";
  EXPECT_TRUE(previewPicture == editor.EditedPicture);

  // Cleared first so that the check at the end proves undo itself does not mark the button as
  // changed.
  project.ButtonChanged = false;
  editor.OnUndoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 1);
  EXPECT_TRUE(editor.WorkingBitmap == EnteredCanvas());
  EXPECT_TRUE(editor.DisplayBitmap == EnteredCanvas());
  EXPECT_TRUE(editor.EditedPicture == generated);
  EXPECT_TRUE(previewPicture == generated);
  EXPECT_EQ(editor.history.UndoCount(), 3) << "undo pushes nothing";
  EXPECT_FALSE(project.ButtonChanged);

  editor.OnUndoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 1);

  // Redo brings the blue square back, and (15, 15) lies inside the square drawn at (10, 10).
  editor.OnRedoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 2);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(15, 15), 0x0000FFu);
}

// Drawing C after undoing B does not throw B away, so undoing C returns the canvas to A and B
// together.
TEST_F(PictureEditorTest, UndoAfterUndoAndANewStepReturnsToTheUndoneState) {
  EnterWith(testing::Pattern(100, 25));
  Draw(10, 10, 0x0000FF);  // A
  Draw(100, 10, 0x00FF00);  // B
  const Bitmap aAndB = editor.WorkingBitmap;
  editor.OnUndoClicked(Context());  // shows A
  // The spot where B was drawn shows the entered canvas again.
  EXPECT_EQ(editor.WorkingBitmap.Pixel(105, 15), EnteredCanvas().Pixel(105, 15));
  Draw(200, 10, 0xFF0000);  // C
  editor.OnUndoClicked(Context());
  EXPECT_TRUE(editor.WorkingBitmap == aAndB) << "A + B, not A";
}

// Open pushes a snapshot of the tall 25 by 100 picture, whose canvas at the 4.5 zoom is 112 wide.
TEST_F(PictureEditorTest, UndoToASnapshotOfAnotherSizeKeepsTheCurrentPictureSize) {
  testing::TestFolder folder;
  const Bitmap wide = testing::Pattern(100, 25, 1);
  EnterWith(wide);
  const Bitmap tall = testing::Pattern(25, 100, 2);
  WritePicture(folder.path() / "tall.png", tall);
  ui.openChoices.push_back((folder.path() / "tall.png").string());
  editor.OnOpenClicked(Context());
  ASSERT_EQ(editor.WorkingBitmap.Width(), 112);
  EXPECT_EQ(editor.history.UndoCount(), 3) << "Open continues the history";

  // Undo shows the wide canvas but keeps the picture's size, so EditedPicture becomes that canvas
  // scaled to 25 by 100.
  editor.OnUndoClicked(Context());
  EXPECT_TRUE(editor.WorkingBitmap == EnteredCanvas());
  EXPECT_TRUE(editor.DisplayBitmap == EnteredCanvas());
  EXPECT_EQ(editor.EditedPicture.Width(), 25);
  EXPECT_EQ(editor.EditedPicture.Height(), 100);
  EXPECT_TRUE(editor.EditedPicture == Enlarged(EnteredCanvas(), 25, 100));
  EXPECT_TRUE(previewPicture == editor.EditedPicture);
}

// A 900 by 300 picture gets a zoom of 0.5, giving a 450 by 150 canvas. The commit scales the
// canvas back up to 900 by 300, so the halved detail does not return.
TEST_F(PictureEditorTest, APictureLargerThanTheCanvasIsEditedReducedAndLosesDetailAtTheCommit) {
  const Bitmap large = testing::Pattern(900, 300);
  editor.KeepPicture = true;
  editor.EditedPicture = large;
  editor.EnterEditor(Context());
  EXPECT_DOUBLE_EQ(editor.ZoomScale, 0.5);
  EXPECT_EQ(editor.WorkingBitmap.Width(), 450);
  EXPECT_EQ(editor.WorkingBitmap.Height(), 150);
  editor.Commit(Context());
  EXPECT_EQ(editor.EditedPicture.Width(), 900);
  EXPECT_EQ(editor.EditedPicture.Height(), 300);
  EXPECT_FALSE(editor.EditedPicture == large);
  EXPECT_TRUE(editor.EditedPicture == Enlarged(editor.WorkingBitmap, 900, 300));
}

// 160 steps on top of the two entry snapshots overflow the history, which keeps only its newest
// 150 positions.
TEST_F(PictureEditorTest, TheHistoryKeepsItsLast150PositionsThroughTheEditor) {
  EnterWith(testing::Pattern(100, 25));
  for (int i = 0; i < 160; ++i) Draw(i * 2, 0, MakeColor(i, 0, 0));
  EXPECT_EQ(editor.history.UndoCount(), 150);
  EXPECT_TRUE(editor.history.UndoFull());
  int undos = 0;
  // The limit of 200 stops the loop if undo never reaches position 1.
  while (editor.history.UndoPosition() > 1 && undos < 200) {
    editor.OnUndoClicked(Context());
    ++undos;
  }
  EXPECT_EQ(undos, 148);
  // Position 1 holds the eleventh step now: step i drew its square at 2i.
  EXPECT_EQ(editor.WorkingBitmap.Pixel(2 * 11, 5), MakeColor(11, 0, 0));
  // Step 12's colour is absent here, so everything after step 11 is undone.
  EXPECT_NE(editor.WorkingBitmap.Pixel(2 * 12 + 19, 5), MakeColor(12, 0, 0));
}

}  // namespace
}  // namespace glintex
