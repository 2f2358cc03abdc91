// Switching the buttons folder: to a chosen folder, to the default one and
// back to the previous one; each switch rescans at once.
#include <gtest/gtest.h>

#include "TemplateLibraryFixture.h"

namespace glintex::testing {
namespace {

// Each test starts from the default folder, scanned and shown on the Button page. That folder
// holds one 100X25 template, and a second folder holds two 88X31 templates.
class ButtonsFolderSwitchTest : public TemplateLibraryTest {
 protected:
  ButtonsFolderSwitchTest() {
    AddTemplate(folders.DefaultButtonsFolder, "a.png", 100, 25);
    other = Folder("Other");
    AddTemplate(other, "b.png", 88, 31);
    AddTemplate(other, "c.png", 88, 31);
    Scan();
    EnterButtonPage();
  }
  // Path of the second folder. The constructor fills it in, and most tests switch to it.
  std::string other;
};

TEST_F(ButtonsFolderSwitchTest, SwitchRescansAndListsANewFolderOnce) {
  library().SwitchButtonsFolder(other);
  EXPECT_EQ(folders.ButtonsFolder, other);
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(library().folderBrowserPath, other);
  EXPECT_EQ(caption, other);
  // The dialog's list started empty, so a single entry shows the switch added the new folder once
  // and did not add it twice.
  EXPECT_EQ(library().buttonsFolderDialog.Items(), std::vector<std::string>{other});
  // The list page of the wizard shows, with the tables of the new folder.
  EXPECT_EQ(shell.page, MainPage::Navigation);
  EXPECT_EQ(shell.subPage, WizardPage::List);
  EXPECT_TRUE(wizardNavigatorVisible);
  // The size list holds only 88X31, so the rescan replaced the default folder's tables rather than
  // adding to them.
  EXPECT_EQ(ListedTemplates(), (std::vector<std::string>{"b.png", "c.png"}));
  EXPECT_EQ(buttons.tables.sizeList.Items(), std::vector<std::string>{"88X31"});
  EXPECT_TRUE(buttons.RefilterNeeded);
  EXPECT_FALSE(ui.busyCursor);
}

TEST_F(ButtonsFolderSwitchTest, AFolderListedInOtherCaseIsNotAddedAgainNorShownAsCaption) {
  // Linux names are case-sensitive: "OTHER" is a folder of its own, with a template.
  const std::string upper = Folder("OTHER");
  AddTemplate(upper, "d.png", 60, 20);
  // Only the lower-case folder is listed. The switch to the upper-case folder shows that the
  // folder is matched against the list without regard to case: it is not appended, and the caption
  // does not take the folder's name.
  library().buttonsFolderDialog.SetItems({other});

  library().SwitchButtonsFolder(upper);
  EXPECT_EQ(folders.ButtonsFolder, upper);
  EXPECT_EQ(library().buttonsFolderDialog.Items(), std::vector<std::string>{other});
  EXPECT_EQ(caption, "Glintex");
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"d.png"});
}

TEST_F(ButtonsFolderSwitchTest, DefaultFolderSwitchesOnlyFromAnotherFolder) {
  // Already in the default folder, named in other case: nothing at all happens.
  folders.ButtonsFolder = folders.ProgramFolder + "BUTTONS";
  const int eventsBefore = ui.processEventsCalls;
  library().OnDefaultButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, folders.ProgramFolder + "BUTTONS");
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_TRUE(exportToHtmlButtonEnabled);
  // The unchanged count of processed-event calls is this test's sign that no rescan began.
  EXPECT_EQ(ui.processEventsCalls, eventsBefore);
  EXPECT_EQ(shell.subPage, WizardPage::Button);

  // From another folder the click goes to the default folder and remembers the folder it left. It
  // also disables Export To HTML and names the default folder in the second status panel.
  folders.ButtonsFolder = other;
  library().OnDefaultButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(folders.PreviousButtonsFolder, other);
  EXPECT_FALSE(exportToHtmlButtonEnabled);
  EXPECT_EQ(statusPanel2, "Buttons Folder: " + folders.DefaultButtonsFolder);
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"a.png"});
}

TEST_F(ButtonsFolderSwitchTest, PreviousFolderTogglesBetweenTwoFolders) {
  library().SwitchButtonsFolder(other);
  // The previous folder swaps with the current one on each click, so two clicks return to the
  // start: other, then default, then other.
  library().OnPreviousButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(folders.PreviousButtonsFolder, other);
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"a.png"});
  EXPECT_EQ(caption, other);  // no caption change

  library().OnPreviousButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, other);
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(ListedTemplates(), (std::vector<std::string>{"b.png", "c.png"}));
  EXPECT_FALSE(ui.busyCursor);
}

// The current folder has no templates, yet the click changes neither folder nor the tables. The
// table still holds the one template from the fixture's scan of the default folder.
TEST_F(ButtonsFolderSwitchTest, PreviousFolderDoesNothingFromAnEmptyFolder) {
  const std::string empty = Folder("empty");
  folders.ButtonsFolder = empty;
  const int eventsBefore = ui.processEventsCalls;
  library().OnPreviousButtonsFolderClicked();
  EXPECT_EQ(folders.ButtonsFolder, empty);
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(ui.processEventsCalls, eventsBefore);
  EXPECT_EQ(buttons.tables.TemplateCount, 1);
}

TEST_F(ButtonsFolderSwitchTest, ButtonsFolderMenuHidesTheWorkshopBarAndShowsTheDialog) {
  // The bar is made visible first, so that hiding it can be seen.
  workshopNavigatorVisible = true;
  library().OnButtonsFolderClicked();
  EXPECT_FALSE(workshopNavigatorVisible);
  EXPECT_TRUE(library().buttonsFolderDialog.Visible());
}

}  // namespace
}  // namespace glintex::testing
