// The main window's template library: its folder list kept across runs in
// "buttlist.dat", and Save as Template taking the picture of the page shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainForm.h"
#include "fakes/FakeUi.h"
#include "picture/PictureFile.h"
#include "project/ProgramFolderSetup.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Builds a program folder under a fresh test root and puts one 100x25 template, "a.png", in its
// default buttons folder, so the library starts with exactly one template.
class TemplateLibraryWiringTest : public ::testing::Test {
 protected:
  TemplateLibraryWiringTest() : folders_(AppFolders::ForProgramFolder(root_.str() + "prog/")) {
    CreateFixedFolders(folders_);
    WritePicture(folders_.DefaultButtonsFolder + "/a.png", Bitmap(100, 25, 0x204060));
  }
  // Runs the same start-up steps each time, so a second form made here reads back whatever the
  // first one saved.
  std::unique_ptr<MainForm> Start() {
    auto form = std::make_unique<MainForm>(ui_, folders_, MakeSeededRandomSource(5));
    form->OnCreate();
    form->OnPageAreaEntered();
    return form;
  }
  // The template files in the buttons folder besides "a.png".
  std::vector<fs::path> Saved() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folders_.DefaultButtonsFolder)) {
      if (e.path().filename() != "a.png") files.push_back(e.path());
    }
    return files;
  }

  // root_ must stay declared before folders_, because the constructor builds folders_ from root_'s
  // path.
  testing::TestFolder root_;
  testing::FakeUi ui_;
  AppFolders folders_;
};

TEST_F(TemplateLibraryWiringTest, TheFolderListLastsFromCloseToStart) {
  const std::string other = (root_.path() / "other").string();
  fs::create_directories(other);
  WritePicture(other + "/b.png", Bitmap(60, 20));
  {
    auto form = Start();
    form->templates.SwitchButtonsFolder(other);
    // The form is destroyed when this block ends, so the Start below is a separate run that must
    // get the list from the saved file.
    form->SaveSettingsOnClose();
  }
  auto form = Start();
  EXPECT_EQ(form->templates.buttonsFolderDialog.Items(), std::vector<std::string>{other});
}

TEST_F(TemplateLibraryWiringTest, SaveAsTemplateWritesThePictureOfThePageShown) {
  auto form = Start();
  form->OnWorkshopClicked();  // the new-button page, painted
  ASSERT_EQ(form->shell.page, MainPage::NewButton);
  ASSERT_TRUE(form->templates.SaveAsTemplate());
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(ReadPicture(Saved()[0]), form->newButton.TransparentPicture());
  // Two templates: "a.png" from the fixture and the one just saved.
  EXPECT_EQ(form->buttons.tables.TemplateCount, 2);
  // The file is removed so that Saved() finds only the next template.
  fs::remove(Saved()[0]);

  // On the editor page the saved picture is the edited one, and saving clears ButtonChanged.
  form->shell.page = MainPage::Editor;
  form->editor.EditedPicture = Bitmap(30, 10, 0x0000FF);
  form->project.ButtonChanged = true;
  ASSERT_TRUE(form->templates.SaveAsTemplate());
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(ReadPicture(Saved()[0]), form->editor.EditedPicture);
  EXPECT_FALSE(form->project.ButtonChanged);
  // The new 30x10 size is added next to the 100x25 one.
  EXPECT_EQ(form->buttons.tables.sizeList.Items(),
            (std::vector<std::string>{"100X25", "30X10"}));
}

}  // namespace
}  // namespace glintex
