#include <gtest/gtest.h>

#include <filesystem>

#include "app/Tmainform.h"
#include "base/AtomicFile.h"
#include "fakes/FakeUi.h"
#include "lang/Tfjezik.h"
#include "project/ProgramFolderFixture.h"

namespace glintex {
namespace {

class LanguageChoiceTest : public testing::ProgramFolderFixture {
 protected:
  LanguageChoiceTest() {
    std::filesystem::create_directories(folders.LanguageFolder);
    WriteFileAtomically(folders.LanguageFolder + "/Deutsch.jez",
                        "[Statusbar]\nButtonsfolder=Schaltfl\xC3\xA4" "chenordner:\n"
                        "[Mainmenu]\nDefaultButtonsfolder=Standardordner F8\n"
                        "[Messages]\nPasteasnewimage=Als neues Bild einf\xC3\xBCgen?\n"
                        "[Navigate]\nCaption=Beschriftung\nAlt=\n");
  }

  // Answers the Languages dialog by double-clicking entry `row` (-1: Cancel).
  void ChooseInDialog(int row) {
    ui.modalHandlers["Tfjezik"] = [this, row](DialogModel& model) {
      auto& dialog = static_cast<Tfjezik&>(model);
      shownNames = dialog.Items();
      if (row < 0) {
        dialog.bb1Click();
      } else {
        dialog.SetSelection(row);
        dialog.lbDblClick(form->folders);
      }
    };
  }

  testing::FakeUi ui;
  std::unique_ptr<Tmainform> form =
      std::make_unique<Tmainform>(ui, folders, MakeSeededRandomSource(1));
  std::vector<std::string> shownNames;
};

TEST_F(LanguageChoiceTest, FreshInstallShowsTheBuiltInTexts) {
  form->FormCreate();
  EXPECT_EQ(form->folders.LanguageFile, "English");
  EXPECT_EQ(form->texts.Text("Mainmenu", "Saveproject"), "Save Projekt As...");
  EXPECT_EQ(form->shell.statusPanels[2], "Butons Folder: " + form->folders.ButtonsFolder);
  EXPECT_EQ(form->shell.statusPanels[3], "Defaul Buttons Folder F8");
}

TEST_F(LanguageChoiceTest, ChosenLanguageReachesStatusMessagesAndColumns) {
  form->FormCreate();
  WriteFileAtomically(folders.LanguageFolder + "/Espa\xC3\xB1ol.jez", "");
  ChooseInDialog(0);
  form->LaNGUAGES1Click();
  EXPECT_EQ(shownNames, (std::vector<std::string>{"Deutsch", "Espa\xC3\xB1ol"}));
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/Deutsch.jez");
  EXPECT_FALSE(form->fjezik.IsOpen());
  EXPECT_EQ(form->shell.statusPanels[2],
            "Schaltfl\xC3\xA4" "chenordner: " + form->folders.ButtonsFolder);
  EXPECT_EQ(form->shell.statusPanels[3], "Standardordner F8");
  EXPECT_EQ(form->editor.messages.Pasteasnewimage, "Als neues Bild einf\xC3\xBCgen?");
  EXPECT_EQ(form->navilistColumns,
            (std::vector<TListColumn>{{"Beschriftung", 150}, {"URL", 260}, {"Target", 100},
                                      {"", 100}}));

  // The choice is kept at close and applies at the next start.
  form->SaveSettingsOnClose();
  form = std::make_unique<Tmainform>(ui, folders, MakeSeededRandomSource(1));
  form->FormCreate();
  EXPECT_EQ(form->texts.Text("Navigate", "Caption"), "Beschriftung");
}

TEST_F(LanguageChoiceTest, CancelStillAppliesTheLanguageAgainAndAnOpenProjectShowsItsFolder) {
  form->FormCreate();
  // A project is open: the project folder stands in as the buttons folder.
  form->folders.ButtonsFolder = form->folders.ProjectFolder;
  form->shell.statusPanels[2] = "Buttons Folder: Project folder";
  form->folders.LanguageFile = folders.LanguageFolder + "/Deutsch.jez";
  ChooseInDialog(-1);
  form->LaNGUAGES1Click();
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/Deutsch.jez");
  EXPECT_EQ(form->shell.statusPanels[2],
            "Schaltfl\xC3\xA4" "chenordner: " + form->folders.ProjectFolder);

  // "English" names a file that need not exist: the built-in texts.
  ui.modalHandlers["Tfjezik"] = [this](DialogModel& model) {
    static_cast<Tfjezik&>(model).SpeedButton1Click(form->folders);
  };
  form->LaNGUAGES1Click();
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/English.jez");
  EXPECT_EQ(form->shell.statusPanels[2], "Butons Folder: " + form->folders.ProjectFolder);
  EXPECT_EQ(form->editor.messages.Pasteasnewimage, "Paste as new image ?");
}

}  // namespace
}  // namespace glintex
