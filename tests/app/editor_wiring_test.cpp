// The main window's roads into and out of the editor: Next on the
// new-button page, the "Button" tab, New, the Button sub-page's edit
// buttons, the Edit menu, the close query and the canvas colour setting.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainForm.h"
#include "fakes/FakeUi.h"
#include "picture/PictureFile.h"
#include "project/ProgramFolderSetup.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

class EditorWiringTest : public ::testing::Test {
 protected:
  // The form starts on its first page; tests that need the editor call EnterEditor.
  EditorWiringTest() : form(ui, AppFolders{}, MakeSeededRandomSource(1)) {}

  // The workshop with the new-button page, then Next.
  void EnterEditor() {
    form.OnWorkshopClicked();
    form.OnWorkshopNextClicked();
  }
  // Gathers the text of every message the fake showed, in order, so the close query's sequence of
  // questions can be compared as one vector.
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  testing::FakeUi ui;
  MainForm form;
};

TEST_F(EditorWiringTest, NextOnTheNewButtonPageEditsTheGeneratorsPicture) {
  form.OnWorkshopClicked();
  ASSERT_EQ(form.shell.page, MainPage::NewButton);
  // Width 120 is set on the generator before Next; the status readout below is width X height, so
  // it reads "120 X 25".
  form.newButton.OnWidthChange(form.NewButtonContext(), 120);
  form.OnWorkshopNextClicked();

  EXPECT_EQ(form.shell.page, MainPage::Editor);
  EXPECT_TRUE(form.editor.EditedPicture == form.newButton.Picture());
  EXPECT_EQ(form.editor.EditedPicture.Width(), 120);
  // The working bitmap stays 450 wide rather than following the picture's 120.
  EXPECT_EQ(form.editor.WorkingBitmap.Width(), 450);
  EXPECT_EQ(form.shell.statusPanels[0], "120 X 25");
  EXPECT_TRUE(form.shell.previewPicture == form.editor.EditedPicture);
  EXPECT_EQ(form.shell.previewWindowColor, form.newButton.BackdropColor());
  EXPECT_EQ(form.shell.floatingWindowsPlaced, 1);
  EXPECT_TRUE(form.shell.saveAsButtonEnabled);
  EXPECT_FALSE(form.shell.workshopNextEnabled);
  EXPECT_TRUE(form.project.ButtonChanged);
}

TEST_F(EditorWiringTest, TheButtonTabReturnsToTheEditorUntilNew) {
  EnterEditor();
  // The flip makes the edited picture differ from the generator's, so a return through the tab can
  // be told apart from a fresh paint.
  form.editor.OnFlipLeftToRightClicked(form.EditorPageContext());  // a change the tab must keep
  const Bitmap edited = form.editor.EditedPicture;
  form.OnNavigationClicked();
  form.OnWorkshopClicked();
  EXPECT_EQ(form.shell.page, MainPage::Editor);
  EXPECT_TRUE(form.editor.EditedPicture == edited);

  // No answers the save question that New asks, so nothing is written and the page goes back to
  // the generator.
  ui.answers = {Answer::No};
  form.OnWorkshopNewClicked();
  EXPECT_EQ(form.shell.page, MainPage::NewButton);
  form.OnNavigationClicked();
  form.OnWorkshopClicked();
  EXPECT_EQ(form.shell.page, MainPage::NewButton);
  EXPECT_TRUE(form.editor.EditedPicture == form.newButton.Picture()) << "painted anew";
}

TEST_F(EditorWiringTest, TheEditMenuWorksOnlyWhileTheEditorPageShows) {
  // Before the editor page shows, Copy and Paste change nothing: no clipboard picture and no
  // message.
  form.OnCopyClicked();
  form.OnPasteClicked();
  EXPECT_FALSE(ui.clipboardBitmap.has_value());
  EXPECT_TRUE(ui.messages.empty());

  EnterEditor();
  form.OnCopyClicked();
  ASSERT_TRUE(ui.clipboardBitmap.has_value());
  EXPECT_TRUE(*ui.clipboardBitmap == form.editor.EditedPicture);

  ui.clipboardBitmap = Bitmap(30, 30, 0x00FF00);
  // The paste asks up to two questions; Yes then No ends with the clipboard's 30 by 30 picture as
  // the edited one and the size readout following it.
  ui.answers = {Answer::Yes, Answer::No};
  form.OnPasteClicked();
  EXPECT_TRUE(form.editor.EditedPicture == Bitmap(30, 30, 0x00FF00));
  EXPECT_EQ(form.shell.statusPanels[0], "30 X 30");
}

TEST_F(EditorWiringTest, TheCloseQueryAsksAboutTheButtonThenTheProject) {
  EnterEditor();
  form.project.ProjectChanged = true;
  struct Case {
    Answer button, project;
    bool closes;
  };
  // The project question comes even after Cancel on the button question.
  const Case cases[] = {{Answer::Cancel, Answer::No, false},
                        {Answer::No, Answer::Cancel, false},
                        {Answer::No, Answer::No, true}};
  for (const Case& c : cases) {
    ui.messages.clear();
    // Answers are used in order: the first goes to the button question, the second to the project
    // question.
    ui.answers = {c.button, c.project};
    // The window closes only when both questions are answered No.
    EXPECT_EQ(form.OnCloseQuery(), c.closes);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Save button changes as template?",
                                                     "Save project changes?"}));
  }

  // Save as Template is not wired to the window yet: Yes lets the window close.
  form.project.ProjectChanged = false;
  ui.messages.clear();
  ui.answers = {Answer::Yes};
  // With ProjectChanged false only the button question is asked, hence one message.
  EXPECT_TRUE(form.OnCloseQuery());
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(EditorWiringTest, TheEditButtonsOpenTheTemplatesTheListsDrewLast) {
  testing::TestFolder folder;
  const Bitmap normal(60, 20, 0x0000C0);
  const Bitmap over(60, 20, 0xC00000);
  WritePicture(folder.path() / "n.png", normal);
  WritePicture(folder.path() / "o.png", over);
  // The lists' last-drawn template files are set directly; each edit button loads its own file
  // into the editor.
  form.buttons.NormalTemplateFile = (folder.path() / "n.png").string();
  form.buttons.OverTemplateFile = (folder.path() / "o.png").string();

  form.OnEditNormalButtonClicked();
  EXPECT_EQ(form.shell.page, MainPage::Editor);
  EXPECT_TRUE(form.shell.workshopNavigatorVisible) << "the workshop is shown as the tab does";
  EXPECT_TRUE(form.editor.EditedPicture == normal);
  form.OnEditMouseOverButtonClicked();
  EXPECT_TRUE(form.editor.EditedPicture == over);
  EXPECT_EQ(form.editor.history.UndoOrder().back(), 0);
}

TEST(EditorSettings, TheCanvasColourIsReadAtStartAndWrittenAtClose) {
  testing::TestFolder folder;
  testing::FakeUi ui;
  const AppFolders folders = AppFolders::ForProgramFolder(folder.str());
  CreateFixedFolders(folders);
  // Sbpanel=255, read as a colour, gives 0x0000FF, as the check below expects.
  WriteFileAtomically(folder.path() / "glintex.cfg", "[Config]\nSbpanel=255\n");
  MainForm form(ui, folders, MakeSeededRandomSource(1));
  form.OnCreate();
  EXPECT_EQ(form.editor.canvasPanelColor, 0x0000FFu);
  EXPECT_EQ(form.editor.messages.PasteAsNewImage, "Paste as new image?");

  form.editor.canvasPanelColor = 0x00FF00;
  // At close 0x00FF00 is written back as decimal 65280.
  form.SaveSettingsOnClose();
  EXPECT_NE(ReadWholeFile(folder.path() / "glintex.cfg").find("Sbpanel=65280"), std::string::npos);
}

}  // namespace
}  // namespace glintex
