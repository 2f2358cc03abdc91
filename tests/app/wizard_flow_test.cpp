// The navigation wizard walked with Next and Back through the main window's
// handlers, on a real program folder with two tiny templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/Tmainform.h"
#include "fakes/FakeUi.h"
#include "picture/PictureFile.h"
#include "project/ProgramFolderSetup.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

class WizardFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("glintex-wizard-" + std::string(::testing::UnitTest::GetInstance()
                                                 ->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "prog" / "Buttons");
    fs::create_directories(root_ / "site");
    TAppFolders folders = TAppFolders::ForProgramFolder((root_ / "prog").string() + "/");
    CreateFixedFolders(folders);
    form_ = std::make_unique<Tmainform>(ui_, folders, MakeSeededRandomSource(3));
    form_->FormCreate();
  }
  void TearDown() override { fs::remove_all(root_); }

  void AddTemplates() {
    WritePicture(root_ / "prog" / "Buttons" / "a.png", Bitmap(60, 20, 0xC08040));
    WritePicture(root_ / "prog" / "Buttons" / "b.png", Bitmap(60, 20, 0x4080C0));
  }
  void AddEntry(const std::string& caption) {
    ui_.modalHandlers["Tfslide"] = [this, caption](DialogModel& m) {
      auto& d = static_cast<Tfslide&>(m);
      d.ename.SetText(caption);
      d.bb2Click(form_->project);
    };
    form_->navigation.sb1Click(form_->NavContext());
  }

  fs::path root_;
  testing::FakeUi ui_;
  std::unique_ptr<Tmainform> form_;
};

TEST_F(WizardFlowTest, NextWithoutTemplatesStaysOnTheListAndWarns) {
  form_->nbookEnter();
  ui_.messages.clear();
  form_->sbnaprejClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "No Pics in Folder");
  EXPECT_FALSE(form_->project.ProjectChanged);
}

TEST_F(WizardFlowTest, NextWalksToTheExportPageAndPlacesThePictures) {
  AddTemplates();
  form_->nbookEnter();
  AddEntry("Home");
  AddEntry("News");
  form_->project.ProjectChanged = false;

  form_->sbnaprejClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->project.ProjectChanged);
  EXPECT_EQ(form_->buttons.tables.disponibile.Text(), "60X20");
  EXPECT_EQ(form_->buttons.SlikaA.Width(), 60);
  EXPECT_TRUE(form_->shell.SBHTMLEnabled);
  EXPECT_TRUE(form_->shell.ExporttoHTML1Enabled);

  form_->exportPage.epath = (root_ / "site").string();
  form_->sbnaprejClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Export);
  ASSERT_FALSE(form_->exportPage.mc.empty());
  const std::string name = form_->exportPage.ButtonsFolderName;
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(form_->exportPage.egumb, name);
  for (const char* file : {"normal_0.png", "over_0.png", "normal_1.png", "over_1.png"}) {
    EXPECT_TRUE(fs::exists(root_ / "site" / name / file)) << file;
  }
  EXPECT_EQ(ReadPictureSize(root_ / "site" / name / "normal_1.png").width, 60);
}

TEST_F(WizardFlowTest, NextWithAnEmptyListStaysOnTheButtonPage) {
  AddTemplates();
  form_->nbookEnter();
  form_->sbnaprejClick();
  form_->sbnaprejClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->exportPage.mc.empty());
  EXPECT_FALSE(form_->shell.SBHTMLEnabled);
}

TEST_F(WizardFlowTest, BackEmptiesTheCodeAndSetsTheExportItems) {
  AddTemplates();
  form_->nbookEnter();
  AddEntry("Home");
  form_->exportPage.epath = (root_ / "site").string();
  form_->sbnaprejClick();
  form_->sbnaprejClick();
  ASSERT_EQ(form_->shell.subPage, WizardPage::Export);

  form_->sbnazajClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::Button);
  EXPECT_TRUE(form_->exportPage.mc.empty());
  EXPECT_TRUE(form_->shell.SBHTMLEnabled);

  form_->sbnazajClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  EXPECT_FALSE(form_->shell.SBHTMLEnabled);
  EXPECT_FALSE(form_->shell.ExporttoHTML1Enabled);

  form_->exportPage.mc = {"x"};
  form_->sbnazajClick();
  EXPECT_EQ(form_->shell.subPage, WizardPage::List);
  EXPECT_TRUE(form_->exportPage.mc.empty());
}

TEST_F(WizardFlowTest, TopButtonsSwitchBetweenWizardAndWorkshop) {
  form_->Sb_buttonClick();
  EXPECT_EQ(form_->shell.page, MainPage::NewButton);
  EXPECT_TRUE(form_->shell.buttonnavigatorVisible);
  EXPECT_FALSE(form_->shell.xinavigatorVisible);
  EXPECT_EQ(form_->shell.statusPanels[0], "100 X 25");
  EXPECT_EQ(form_->shell.statusPanels[3], "");

  form_->sb_navigationClick();
  EXPECT_EQ(form_->shell.page, MainPage::Navigation);
  EXPECT_TRUE(form_->shell.xinavigatorVisible);
  EXPECT_FALSE(form_->shell.buttonnavigatorVisible);
  EXPECT_EQ(form_->shell.statusPanels[0], "");
  EXPECT_EQ(form_->shell.statusPanels[3], "Defaul Buttons Folder F8");
}

TEST_F(WizardFlowTest, StartUpFillsTheStatusBar) {
  AddTemplates();
  form_->nbookEnter();
  EXPECT_EQ(form_->shell.statusPanels[2],
            "Butons Folder: " + form_->folders.ButtonsFolder);
  EXPECT_EQ(form_->shell.statusPanels[3], "Defaul Buttons Folder F8");
}

TEST_F(WizardFlowTest, AFailedFolderSwitchGivesTheNormalCursorBack) {
  AddTemplates();
  form_->nbookEnter();
  const std::string other = (root_ / "site").string() + "/";
  WritePicture(root_ / "site" / "c.png", Bitmap(60, 20, 0x204060));
  ui_.onProcessEvents = [] { throw std::runtime_error("the folder went away"); };
  EXPECT_THROW(form_->templates.SwitchButtonsFolder(other), std::runtime_error);
  EXPECT_FALSE(ui_.busyCursor);
  EXPECT_THROW(form_->templates.SAveProjectAs1Click(), std::runtime_error);
  EXPECT_FALSE(ui_.busyCursor);
}

}  // namespace
}  // namespace glintex
