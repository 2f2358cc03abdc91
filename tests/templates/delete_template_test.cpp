// The delete buttons beside the pickers: the question, the file, and the
// rescan of the same folder that keeps the chosen size.
#include <gtest/gtest.h>

#include <filesystem>

#include "TemplateLibraryFixture.h"

namespace fs = std::filesystem;

namespace glintex::testing {
namespace {

// The fixture puts two 100X25 and three 88X31 templates in the default folder, and one template in
// a previous folder. It chooses 88X31 and picker rows 1 and 2, so the normal picker points at
// n.png and the mouse-over picker at o.png.
class DeleteTemplateTest : public TemplateLibraryTest {
 protected:
  DeleteTemplateTest() {
    const std::string& buttonsFolder = folders.DefaultButtonsFolder;
    AddTemplate(buttonsFolder, "a.png", 100, 25);
    AddTemplate(buttonsFolder, "b.png", 100, 25);
    AddTemplate(buttonsFolder, "m.png", 88, 31, 0x102030);
    AddTemplate(buttonsFolder, "n.png", 88, 31, 0x405060);
    AddTemplate(buttonsFolder, "o.png", 88, 31, 0x708090);
    previous = Folder("previous");
    AddTemplate(previous, "p.png", 60, 20);
    // A previous folder other than the default lets ThePreviousFolderNoLongerLeadsBack show that a
    // delete resets it.
    folders.PreviousButtonsFolder = previous;
    Scan();
    EnterButtonPage();
    ChooseSize("88X31");
    buttons.normalPicker.SetItemIndex(1);
    buttons.OnNormalPickerClicked();
    buttons.mouseOverPicker.SetItemIndex(2);
    buttons.OnMouseOverPickerClicked();
    PaintChosenRows();
  }
  std::string previous;
};

TEST_F(DeleteTemplateTest, NoKeepsEverything) {
  // Answering No must leave all five files and the previous folder as they were.
  ui.answers = {Answer::No};
  library().OnDeleteNormalTemplateClicked();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Question);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(ui.messages[0].text, "Delete button from folder?");
  EXPECT_EQ(PngFiles(folders.DefaultButtonsFolder).size(), 5u);
  EXPECT_EQ(folders.PreviousButtonsFolder, previous);
}

TEST_F(DeleteTemplateTest, EachButtonDeletesItsPickersTemplateAndKeepsTheSize) {
  struct Case {
    void (TemplateLibrary::*click)();
    const char* deleted;
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{&TemplateLibrary::OnDeleteNormalTemplateClicked, "n.png", {"m.png", "o.png"}},
                        Case{&TemplateLibrary::OnDeleteMouseOverTemplateClicked, "o.png", {"m.png"}}}) {
    SCOPED_TRACE(c.deleted);
    // These are reset on each pass, so the expectations show that the delete itself moves to the
    // Button sub-page and disables export.
    shell.subPage = WizardPage::List;
    exportToHtmlButtonEnabled = true;
    ui.answers = {Answer::Yes};
    (library().*c.click)();
    EXPECT_FALSE(fs::exists(folders.DefaultButtonsFolder + "/" + c.deleted));
    // The same folder rescanned, still showing the chosen size on the Button sub-page.
    EXPECT_EQ(shell.page, MainPage::Navigation);
    EXPECT_EQ(shell.subPage, WizardPage::Button);
    EXPECT_FALSE(exportToHtmlButtonEnabled);
    EXPECT_EQ(buttons.tables.sizeList.Text(), "88X31");
    EXPECT_EQ(buttons.look.Width, 88);
    std::vector<std::string> offered;
    for (const SizeMatch& m : buttons.tables.sizeMatches) {
      offered.push_back(fs::path(m.TemplateFile).filename().string());
    }
    EXPECT_EQ(offered, c.left);
    // After the rescan the normal picker is back at row 0, while the chosen size stays 88X31.
    EXPECT_EQ(buttons.normalPicker.ItemIndex(), 0);
    EXPECT_EQ(statusPanel2, "Buttons Folder: " + folders.DefaultButtonsFolder);
    EXPECT_EQ(library().folderBrowserPath, folders.DefaultButtonsFolder);
    EXPECT_FALSE(ui.busyCursor);
    PaintChosenRows();
    // Chooses the last remaining row for mouse-over. After the first pass that is row 1, o.png,
    // which the second pass deletes.
    buttons.mouseOverPicker.SetItemIndex(static_cast<int>(c.left.size()) - 1);
    PaintChosenRows();
  }
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(DeleteTemplateTest, ThePreviousFolderNoLongerLeadsBack) {
  ui.answers = {Answer::Yes};
  library().OnDeleteNormalTemplateClicked();
  // A delete resets the previous folder to the default. The previous-folder click therefore stays
  // in the default folder, which now lacks n.png.
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  library().OnPreviousButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(ListedTemplates(), (std::vector<std::string>{"a.png", "b.png", "m.png", "o.png"}));
}

TEST_F(DeleteTemplateTest, AFileAlreadyGoneIsSilent) {
  // The file is removed before the delete runs. The delete still rescans and reports no error.
  fs::remove(buttons.NormalTemplateFile);
  ui.answers = {Answer::Yes};
  library().OnDeleteNormalTemplateClicked();
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_EQ(ListedTemplates(), (std::vector<std::string>{"a.png", "b.png", "m.png", "o.png"}));
}

TEST_F(DeleteTemplateTest, TheButtonsAreEnabledWhileTheirPickerHasAChoice) {
  EXPECT_TRUE(library().DeleteNormalTemplateEnabled());
  EXPECT_TRUE(library().DeleteMouseOverTemplateEnabled());
  // With no mouse-over row chosen, only the normal delete button stays enabled.
  buttons.mouseOverPicker.SetItemIndex(-1);
  EXPECT_TRUE(library().DeleteNormalTemplateEnabled());
  EXPECT_FALSE(library().DeleteMouseOverTemplateEnabled());
}

}  // namespace
}  // namespace glintex::testing
