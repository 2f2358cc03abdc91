// The navigation wizard walked with Next and Back through the main window's
// handlers, on a real program folder with two tiny templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/MainForm.h"
#include "fakes/FakeUi.h"
#include "picture/PictureFile.h"
#include "project/ProgramFolderSetup.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Each test gets its own temporary root, named after the test and wiped before and after. Its
// "prog/Buttons" folder stays empty until AddTemplates runs, and "site" serves as the export
// target. OnPageAreaEntered is left to each test, so templates can be added before it.
class WizardFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("glintex-wizard-" + std::string(::testing::UnitTest::GetInstance()
                                                 ->current_test_info()->name()));
    // Clears anything an earlier run of the same test left behind.
    fs::remove_all(root_);
    fs::create_directories(root_ / "prog" / "Buttons");
    fs::create_directories(root_ / "site");
    AppFolders folders = AppFolders::ForProgramFolder((root_ / "prog").string() + "/");
    CreateFixedFolders(folders);
    form_ = std::make_unique<MainForm>(ui_, folders, MakeSeededRandomSource(3));
    form_->OnCreate();
  }
  void TearDown() override { fs::remove_all(root_); }

  // Both pictures have the same size, so the size list ends up with the single entry "60X20".
  void AddTemplates() {
    WritePicture(root_ / "prog" / "Buttons" / "a.png", Bitmap(60, 20, 0xC08040));
    WritePicture(root_ / "prog" / "Buttons" / "b.png", Bitmap(60, 20, 0x4080C0));
  }
  // Registers a handler that FakeUi runs when the entry dialog opens: it types the caption and
  // presses OK against the project. The Add click then opens that dialog.
  void AddEntry(const std::string& caption) {
    ui_.modalHandlers["EntryDialog"] = [this, caption](DialogModel& m) {
      auto& d = static_cast<EntryDialog&>(m);
      d.captionBox.SetText(caption);
      d.OnOkClicked(form_->project);
    };
    form_->navigation.OnAddClicked(form_->NavigationContext());
  }

  fs::path root_;
  testing::FakeUi ui_;
  std::unique_ptr<MainForm> form_;
};

TEST_F(WizardFlowTest, NextWithoutTemplatesStaysOnTheListAndWarns) {
  form_->OnPageAreaEntered();
  // Start-up messages are dropped so that only the warning from Next is counted.
  ui_.messages.clear();
  form_->OnWizardNextClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "No Pics in Folder");
  EXPECT_FALSE(form_->project.ProjectChanged);
}

TEST_F(WizardFlowTest, NextWalksToTheExportPageAndPlacesThePictures) {
  AddTemplates();
  form_->OnPageAreaEntered();
  AddEntry("Home");
  AddEntry("News");
  // Reset after the adds, so the check below shows that Next itself marks the project changed.
  form_->project.ProjectChanged = false;

  form_->OnWizardNextClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->project.ProjectChanged);
  EXPECT_EQ(form_->buttons.tables.sizeList.Text(), "60X20");
  EXPECT_EQ(form_->buttons.NormalPreview.Width(), 60);
  EXPECT_TRUE(form_->shell.ExportToHtmlButtonEnabled);
  EXPECT_TRUE(form_->shell.ExportToHtmlItemEnabled);

  // The export location must be set before the second Next, which writes the pictures there.
  form_->exportPage.htmlFileLocation = (root_ / "site").string();
  form_->OnWizardNextClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Export);
  ASSERT_FALSE(form_->exportPage.codeLines.empty());
  const std::string name = form_->exportPage.ButtonsFolderName;
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(form_->exportPage.buttonsFolderNameBox, name);
  // Two entries give indexes 0 and 1, each with a normal and an over picture.
  for (const char* file : {"normal_0.png", "over_0.png", "normal_1.png", "over_1.png"}) {
    EXPECT_TRUE(fs::exists(root_ / "site" / name / file)) << file;
  }
  EXPECT_EQ(ReadPictureSize(root_ / "site" / name / "normal_1.png").width, 60);
}

// With no entries, the second Next stays on the button page, writes no code and leaves export
// disabled.
TEST_F(WizardFlowTest, NextWithAnEmptyListStaysOnTheButtonPage) {
  AddTemplates();
  form_->OnPageAreaEntered();
  form_->OnWizardNextClicked();
  form_->OnWizardNextClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->exportPage.codeLines.empty());
  EXPECT_FALSE(form_->shell.ExportToHtmlButtonEnabled);
}

TEST_F(WizardFlowTest, BackEmptiesTheCodeAndSetsTheExportItems) {
  AddTemplates();
  form_->OnPageAreaEntered();
  AddEntry("Home");
  form_->exportPage.htmlFileLocation = (root_ / "site").string();
  form_->OnWizardNextClicked();
  form_->OnWizardNextClicked();
  ASSERT_EQ(form_->shell.subPage, WizardPage::Export);

  // Back from Export to Button empties the code and keeps export enabled; Back from Button to List
  // disables both export controls.
  form_->OnWizardBackClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->exportPage.codeLines.empty());
  EXPECT_TRUE(form_->shell.ExportToHtmlButtonEnabled);

  form_->OnWizardBackClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  EXPECT_FALSE(form_->shell.ExportToHtmlButtonEnabled);
  EXPECT_FALSE(form_->shell.ExportToHtmlItemEnabled);

  // Back on the list page still empties any code.
  form_->exportPage.codeLines = {"x"};
  form_->OnWizardBackClicked();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  EXPECT_TRUE(form_->exportPage.codeLines.empty());
}

TEST_F(WizardFlowTest, TopButtonsSwitchBetweenWizardAndWorkshop) {
  form_->OnWorkshopClicked();
  EXPECT_EQ(form_->shell.page, MainPage::NewButton);
  EXPECT_TRUE(form_->shell.workshopNavigatorVisible);
  EXPECT_FALSE(form_->shell.wizardNavigatorVisible);
  // Panel 0 shows the new button's size, and panel 3 drops the wizard's folder hint.
  EXPECT_EQ(form_->shell.statusPanels[0], "100 X 25");
  EXPECT_EQ(form_->shell.statusPanels[3], "");

  form_->OnNavigationClicked();
  EXPECT_EQ(form_->shell.page, MainPage::Navigation);
  EXPECT_TRUE(form_->shell.wizardNavigatorVisible);
  EXPECT_FALSE(form_->shell.workshopNavigatorVisible);
  EXPECT_EQ(form_->shell.statusPanels[0], "");
  EXPECT_EQ(form_->shell.statusPanels[3], "Default Buttons Folder F8");
}

TEST_F(WizardFlowTest, StartUpFillsTheStatusBar) {
  AddTemplates();
  form_->OnPageAreaEntered();
  EXPECT_EQ(form_->shell.statusPanels[2],
            "Buttons Folder: " + form_->folders.ButtonsFolder);
  EXPECT_EQ(form_->shell.statusPanels[3], "Default Buttons Folder F8");
}

TEST_F(WizardFlowTest, AFailedFolderSwitchGivesTheNormalCursorBack) {
  AddTemplates();
  form_->OnPageAreaEntered();
  const std::string other = (root_ / "site").string() + "/";
  WritePicture(root_ / "site" / "c.png", Bitmap(60, 20, 0x204060));
  // Processing events throws partway through the folder switch, so the busy cursor must be reset
  // on the exception path of both calls.
  ui_.onProcessEvents = [] { throw std::runtime_error("the folder went away"); };
  EXPECT_THROW(form_->templates.SwitchButtonsFolder(other), std::runtime_error);
  EXPECT_FALSE(ui_.busyCursor);
  EXPECT_THROW(form_->templates.OnPreviousButtonsFolderClicked(), std::runtime_error);
  EXPECT_FALSE(ui_.busyCursor);
}

}  // namespace
}  // namespace glintex
