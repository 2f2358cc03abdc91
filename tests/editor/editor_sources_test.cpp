// Pictures entering the editor from files: Open with its extension rule and
// size limit, the Button sub-page's template buttons, and New.
#include <gtest/gtest.h>

#include <vector>

#include "EditorFixture.h"
#include "editor/EditablePicture.h"
#include "picture/PictureFile.h"
#include "support/HeaderOnlyBmp.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

// Before each test the editor is entered with a 100x25 pattern. That entry leaves two undo steps,
// the count the tests below compare against.
class EditorSourcesTest : public testing::EditorFixture {
 protected:
  void SetUp() override { EnterWith(testing::Pattern(100, 25)); }

  // Queues the path as the open dialog's answer, then clicks Open so the editor reads that file.
  // Returns the full path.
  std::string Open(const std::string& name) {
    const std::string path = (folder.path() / name).string();
    ui.openChoices.push_back(path);
    editor.OnOpenClicked(Context());
    return path;
  }

  testing::TestFolder folder;
};

// Extensions are matched whatever their case. Each picture that is read adds one undo step on top
// of the history left by the entry.
TEST_F(EditorSourcesTest, OpenReadsTheKnownExtensionsInAnyCaseAndContinuesTheHistory) {
  const Bitmap picture = testing::Pattern(40, 20, 9);
  struct Case {
    const char* name;
    PictureFormat format;
  };
  const Case cases[] = {{"a.PNG", PictureFormat::Png},
                        {"b.Bmp", PictureFormat::Bmp},
                        {"c.jpg", PictureFormat::Jpeg},
                        {"d.JpEg", PictureFormat::Jpeg}};
  int count = editor.history.UndoCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write(c.name, EncodePicture(picture, c.format));
    Open(c.name);
    EXPECT_EQ(editor.EditedPicture.Width(), 40);
    // JPEG is lossy, so only the size is checked for those cases.
    if (c.format != PictureFormat::Jpeg) {
      EXPECT_TRUE(editor.EditedPicture == picture);
    }
    EXPECT_EQ(editor.history.UndoCount(), ++count);
    // A 40-pixel-wide picture is stretched to the 450-pixel canvas, so its height becomes 20 * 450
    // / 40 = 225.
    EXPECT_EQ(editor.WorkingBitmap.Height(), 225);
  }
  // The one paint is the button painted when the fixture entered the editor.
  EXPECT_EQ(paints, 1) << "opened pictures are never repainted";
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(EditorSourcesTest, OpenOfAnotherExtensionReentersThePictureAsItIs) {
  // The content is a valid PNG, but the .gif extension is not one Open reads, so the current
  // picture is entered again unchanged.
  folder.Write("e.gif", EncodePicture(testing::Pattern(40, 20), PictureFormat::Png));
  const Bitmap before = editor.EditedPicture;
  Open("e.gif");
  EXPECT_TRUE(editor.EditedPicture == before);
  EXPECT_EQ(paints, 1);
  // Re-entering still pushes a step: 2 from the entry plus 1.
  EXPECT_EQ(editor.history.UndoCount(), 3);
}

TEST_F(EditorSourcesTest, FilesThatCannotBeEditedAreReportedAndChangeNothing) {
  // The name ends in .png, but the content cannot be read as a picture.
  folder.Write("damaged.png", "\x89PNG\r\n\x1a\n not really");
  folder.Write("huge.bmp", testing::HeaderOnlyBmp(4097, 4096));
  // The headers give the sizes: 4097 x 4096 is beyond the size limit, while 4096 x 4096 passes it
  // but has no pixel data to read.
  folder.Write("limit.bmp", testing::HeaderOnlyBmp(4096, 4096));  // allowed, but no pixels
  const Bitmap before = editor.EditedPicture;
  const std::vector<int> order = editor.history.UndoOrder();
  for (const char* name : {"damaged.png", "missing.png", "huge.bmp", "limit.bmp"}) {
    SCOPED_TRACE(name);
    ui.errors.clear();
    Open(name);
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.errors[0].find(name), std::string::npos) << ui.errors[0];
    // Only the oversized file gets the "too large to edit" message. Every other failure gets some
    // other error that still names the file.
    const bool tooLarge = ui.errors[0].find("too large to edit") != std::string::npos;
    EXPECT_EQ(tooLarge, std::string(name) == "huge.bmp") << ui.errors[0];
    EXPECT_TRUE(editor.EditedPicture == before);
    // A failed open leaves the undo order exactly as it was, so no step is pushed.
    EXPECT_EQ(editor.history.UndoOrder(), order);
    EXPECT_FALSE(editor.KeepPicture);
  }
}

TEST_F(EditorSourcesTest, CancelledOpenDoesNothing) {
  // An empty choice stands for the user cancelling the open dialog.
  ui.openChoices.push_back(std::nullopt);
  editor.OnOpenClicked(Context());
  EXPECT_EQ(editor.history.UndoCount(), 2);
}

TEST_F(EditorSourcesTest, EditTemplateStartsTheNextSnapshotAtSlotZero) {
  const Bitmap normal = testing::Pattern(60, 20, 3);
  WritePicture(folder.path() / "normal.png", normal);
  // Sets eraser state and draws a pixel so the test can check that a template edit resets both.
  editor.CurrentTool = Tool::Eraser;
  editor.toolButtonDown = Tool::Eraser;
  editor.canvasCursor = EditorCursor::Eraser;
  Draw(0, 0, 0xFF00FF);
  editor.OnEditTemplateClicked(Context(), (folder.path() / "normal.png").string());

  EXPECT_EQ(workshopShown, 1);
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
  EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
  EXPECT_EQ(editor.canvasCursor, EditorCursor::Arrow);
  EXPECT_TRUE(editor.EditedPicture == normal);
  EXPECT_EQ(status[0], "60 X 20");
  EXPECT_EQ(paints, 1);
  // The snapshot written after the template goes into slot 0.
  EXPECT_EQ(editor.history.UndoOrder(), (std::vector<int>{0, 0, 1, 0}));
  // The history's first positions now show the template too.
  for (int i = 0; i < 2; ++i) editor.OnUndoClicked(Context());
  EXPECT_EQ(editor.history.UndoPosition(), 1);
  EXPECT_TRUE(editor.EditedPicture == normal);
}

TEST_F(EditorSourcesTest, AMissingTemplateIsReportedBeforeAnythingChanges) {
  // Tries two templates: an empty path and a file that does not exist.
  for (const std::string& file : {std::string(), (folder.path() / "gone.png").string()}) {
    ui.errors.clear();
    editor.OnEditTemplateClicked(Context(), file);
    EXPECT_EQ(ui.errors.size(), 1u);
  }
  EXPECT_EQ(workshopShown, 0);
  // No failed attempt starts a new history; the count is still the entry's 2.
  EXPECT_FALSE(editor.history.UndoFresh());
  EXPECT_EQ(editor.history.UndoCount(), 2);
}

TEST_F(EditorSourcesTest, NewAsksAboutChangesThenShowsTheNewButtonPage) {
  // Cancel on the save question leaves the editor, its page and its history untouched.
  ui.answers = {Answer::Cancel};
  editor.OnNewClicked(Context());
  EXPECT_EQ(pages.page, MainPage::Editor);
  EXPECT_EQ(editor.history.UndoCount(), 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Save button changes as template?");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);

  // A value is put in panel 1 so the test can see New clear it.
  status[1] = "1:1";
  ui.answers = {Answer::No};
  editor.OnNewClicked(Context());
  EXPECT_EQ(templatesSaved, 0);
  EXPECT_EQ(pages.page, MainPage::NewButton);
  EXPECT_FALSE(editor.EditorShown);
  EXPECT_FALSE(editor.HistoryStarted);
  EXPECT_FALSE(saveAsButtonEnabled);
  EXPECT_TRUE(workshopNextEnabled);
  EXPECT_FALSE(previewVisible);
  EXPECT_EQ(status[0], "");
  EXPECT_EQ(status[1], "");
  EXPECT_EQ(editor.history.UndoCount(), 0);

  // The next Next paints a new button and starts a new history.
  EnterWith(testing::Pattern(50, 50));
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(editor.history.UndoOrder(), (std::vector<int>{0, 0}));
}

TEST_F(EditorSourcesTest, NewStopsWhenTheTemplateCannotBeWritten) {
  // Answering Yes tries to save the template. When the save fails, New stops and the editor stays
  // as it was.
  templateSaveSucceeds = false;
  ui.answers = {Answer::Yes};
  editor.OnNewClicked(Context());
  EXPECT_EQ(templatesSaved, 1);
  EXPECT_EQ(pages.page, MainPage::Editor);
  EXPECT_TRUE(editor.EditorShown);
  EXPECT_EQ(editor.history.UndoCount(), 2);
}

}  // namespace
}  // namespace glintex
