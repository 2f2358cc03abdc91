// Copy and "Paste as new image": the questions, the size limit, the history
// a paste leaves, and both commands only on the editor page.
#include <gtest/gtest.h>

#include <vector>

#include "EditorFixture.h"

namespace glintex {
namespace {

class EditorClipboardTest : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EnterWith(testing::Pattern(100, 25));
    Draw(10, 10, 0x0000FF);
    // Cleared so each test sees only the messages its own command produces.
    ui.messages.clear();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
};

struct PasteSize {
  int width;
  int height;
  bool accepted;
};

class PasteSizeTest : public EditorClipboardTest,
                      public ::testing::WithParamInterface<PasteSize> {};

TEST_P(PasteSizeTest, PicturesUpTo200By180StartANewHistory) {
  const PasteSize size = GetParam();
  const Bitmap before = editor.EditedPicture;
  const Bitmap canvas = editor.WorkingBitmap;
  // A pattern different from the one SetUp entered, so a paste is visible.
  const Bitmap pasted = testing::Pattern(size.width, size.height, 5);
  ui.clipboardBitmap = pasted;
  // Yes to the paste question and No to the template question.
  ui.answers = {Answer::Yes, Answer::No};
  editor.OnPasteAsNewImageClicked(Context());

  EXPECT_EQ(ui.messages[0].text, "Paste as new image?");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(ui.messages[1].text, "Save button changes as template?");
  EXPECT_EQ(ui.messages[1].buttons, MessageButtons::YesNo);
  // Answering No to the template question saves nothing.
  EXPECT_EQ(templatesSaved, 0);
  if (size.accepted) {
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(editor.EditedPicture == pasted);
    EXPECT_TRUE(editor.EditorShown);
    EXPECT_EQ(status[0], PictureSizeText(pasted));
    EXPECT_EQ(paints, 1) << "a pasted picture is not repainted";
    // Two positions, both the pasted picture, in slots 0 and 1.
    EXPECT_EQ(editor.history.UndoCount(), 2);
    EXPECT_EQ(editor.history.UndoOrder(), (std::vector<int>{0, 1}));
    const Bitmap shown = editor.WorkingBitmap;
    editor.OnUndoClicked(Context());
    EXPECT_EQ(editor.history.UndoPosition(), 0);
    EXPECT_TRUE(editor.WorkingBitmap == shown);
  } else {
    // An oversized picture gets a third message, a warning; the editor is hidden and the old
    // picture stays.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2].text, "Max button size is 200 x 180 pixels");
    EXPECT_EQ(ui.messages[2].kind, MessageKind::Warning);
    EXPECT_TRUE(editor.EditedPicture == before);
    EXPECT_TRUE(editor.WorkingBitmap == canvas) << "the old picture stays on the canvas";
    EXPECT_FALSE(editor.EditorShown);
    EXPECT_FALSE(editor.KeepPicture) << "the next Next on the new-button page paints anew";
    // The history was reset; the commit made the canvas its first snapshot.
    EXPECT_EQ(editor.history.UndoCount(), 1);
    EXPECT_EQ(editor.history.UndoOrder(), (std::vector<int>{0}));
  }
}

// The limit is inclusive: 200 x 180 passes, one more pixel in either direction fails, and 1 x 1 is
// the smallest case.
INSTANTIATE_TEST_SUITE_P(Limits, PasteSizeTest,
                         ::testing::Values(PasteSize{200, 180, true}, PasteSize{201, 50, false},
                                           PasteSize{50, 181, false}, PasteSize{1, 1, true}));

TEST_F(EditorClipboardTest, NoToThePasteQuestionChangesNothing) {
  ui.clipboardBitmap = testing::Pattern(20, 20);
  ui.answers = {Answer::No};
  const Bitmap before = editor.EditedPicture;
  editor.OnPasteAsNewImageClicked(Context());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Paste as new image?"}));
  EXPECT_TRUE(editor.EditedPicture == before);
  // Three steps remain, just as SetUp left them.
  EXPECT_EQ(editor.history.UndoCount(), 3);
  EXPECT_TRUE(editor.EditorShown);
}

TEST_F(EditorClipboardTest, YesToTheTemplateQuestionRunsSaveAsTemplate) {
  ui.clipboardBitmap = testing::Pattern(20, 20);
  ui.answers = {Answer::Yes, Answer::Yes};
  editor.OnPasteAsNewImageClicked(Context());
  EXPECT_EQ(templatesSaved, 1);
}

TEST_F(EditorClipboardTest, ATemplateThatCannotBeWrittenStopsThePasteAndKeepsThePicture) {
  const Bitmap before = editor.EditedPicture;
  // A failed template write abandons the paste before the history is touched.
  templateSaveSucceeds = false;
  ui.clipboardBitmap = testing::Pattern(20, 20);
  ui.answers = {Answer::Yes, Answer::Yes};
  editor.OnPasteAsNewImageClicked(Context());
  EXPECT_EQ(templatesSaved, 1);
  EXPECT_TRUE(editor.EditedPicture == before);
  EXPECT_EQ(editor.history.UndoCount(), 3);
  EXPECT_TRUE(editor.HistoryStarted);
}

TEST_F(EditorClipboardTest, WithoutChangesThereIsNoTemplateQuestion) {
  // With no unsaved change, only the paste question is asked, so a single Yes is enough.
  project.ButtonChanged = false;
  ui.clipboardBitmap = testing::Pattern(20, 20);
  ui.answers = {Answer::Yes};
  editor.OnPasteAsNewImageClicked(Context());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Paste as new image?"}));
}

TEST_F(EditorClipboardTest, AnEmptyClipboardResetsTheHistoryAndCommitsTheCanvas) {
  const Bitmap canvas = editor.WorkingBitmap;
  status[1] = "3:4";
  editor.toolButtonDown = Tool::Pencil;
  editor.CurrentTool = Tool::Pencil;
  ui.answers = {Answer::Yes, Answer::No};
  // No clipboard bitmap is queued, so the paste finds the clipboard empty.
  editor.OnPasteAsNewImageClicked(Context());
  EXPECT_EQ(status[0], "");
  EXPECT_EQ(status[1], "");
  EXPECT_FALSE(previewVisible);
  EXPECT_TRUE(workshopNextEnabled);
  EXPECT_FALSE(editor.HistoryStarted);
  // Only the shown tool button resets to Pointer; the current tool stays Pencil.
  EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
  EXPECT_EQ(editor.CurrentTool, Tool::Pencil) << "only the button is shown pressed";
  EXPECT_EQ(editor.history.UndoCount(), 1);
  EXPECT_TRUE(editor.WorkingBitmap == canvas);
}

TEST_F(EditorClipboardTest, CopyAndPasteWorkOnlyOnTheEditorPage) {
  // On the other pages neither command writes the clipboard or asks anything.
  for (MainPage page : {MainPage::NewButton, MainPage::Navigation}) {
    pages.page = page;
    editor.OnCopyClicked(Context());
    editor.OnPasteAsNewImageClicked(Context());
    EXPECT_FALSE(ui.clipboardBitmap.has_value());
    EXPECT_TRUE(ui.messages.empty());
  }
  pages.page = MainPage::Editor;
  editor.OnCopyClicked(Context());
  ASSERT_TRUE(ui.clipboardBitmap.has_value());
  EXPECT_TRUE(*ui.clipboardBitmap == editor.EditedPicture);
  // Copy puts the real 100 x 25 picture on the clipboard, not the 450 x 112 canvas.
  EXPECT_EQ(ui.clipboardBitmap->Width(), 100) << "the real size, not the canvas";
}

}  // namespace
}  // namespace glintex
