/*
 * Tests the choice of display language. The fixture writes one language file into a program
 * folder, and ChooseInDialog registers a handler that answers the Languages dialog by picking an
 * entry or cancelling. The tests check that the chosen texts reach the status bar, the editor's
 * messages and the list columns, that the choice survives a restart through the saved settings,
 * and that English, whose file need not exist, falls back to the built-in texts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainForm.h"
#include "base/AtomicFile.h"
#include "fakes/FakeUi.h"
#include "lang/LanguagesDialog.h"
#include "project/ProgramFolderFixture.h"

namespace glintex {
namespace {

class LanguageChoiceTest : public testing::ProgramFolderFixture {
 protected:
  LanguageChoiceTest() {
    std::filesystem::create_directories(folders.LanguageFolder);
    // The file overrides only a few keys in four sections; any text it does not name keeps its
    // built-in value.
    WriteFileAtomically(folders.LanguageFolder + "/Deutsch.jez",
                        "[Statusbar]\nButtonsfolder=Schaltfl\xC3\xA4" "chenordner:\n"
                        "[Mainmenu]\nDefaultButtonsfolder=Standardordner F8\n"
                        "[Messages]\nPasteasnewimage=Als neues Bild einf\xC3\xBCgen?\n"
                        "[Navigate]\nCaption=Beschriftung\nAlt=\n");
  }

  // Answers the Languages dialog by double-clicking entry `row` (-1: Cancel).
  void ChooseInDialog(int row) {
    // The handler records the names the dialog lists, then either cancels or selects the row and
    // double-clicks it, which applies the choice through the form's folders.
    ui.modalHandlers["LanguagesDialog"] = [this, row](DialogModel& model) {
      // static_cast relies on the fake passing a LanguagesDialog for this dialog kind.
      auto& dialog = static_cast<LanguagesDialog&>(model);
      shownNames = dialog.Items();
      if (row < 0) {
        dialog.OnCancelClicked();
      } else {
        dialog.SetSelection(row);
        dialog.OnLanguageDblClick(form->folders);
      }
    };
  }

  testing::FakeUi ui;
  // Held through a unique_ptr so a test can replace it with a new MainForm and so imitate a
  // restart.
  std::unique_ptr<MainForm> form =
      std::make_unique<MainForm>(ui, folders, MakeSeededRandomSource(1));
  std::vector<std::string> shownNames;
};

TEST_F(LanguageChoiceTest, FreshInstallShowsTheBuiltInTexts) {
  form->OnCreate();
  // With no choice saved yet, LanguageFile holds "English" and the built-in texts show.
  EXPECT_EQ(form->folders.LanguageFile, "English");
  EXPECT_EQ(form->texts.Text("Mainmenu", "Saveproject"), "Save Project As...");
  EXPECT_EQ(form->shell.statusPanels[2], "Buttons Folder: " + form->folders.ButtonsFolder);
  EXPECT_EQ(form->shell.statusPanels[3], "Default Buttons Folder F8");
}

TEST_F(LanguageChoiceTest, ChosenLanguageReachesStatusMessagesAndColumns) {
  form->OnCreate();
  // A second, empty language file, so the dialog has two entries to list; row 0 is Deutsch.
  WriteFileAtomically(folders.LanguageFolder + "/Espa\xC3\xB1ol.jez", "");
  ChooseInDialog(0);
  form->OnLanguagesClicked();
  EXPECT_EQ(shownNames, (std::vector<std::string>{"Deutsch", "Espa\xC3\xB1ol"}));
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/Deutsch.jez");
  EXPECT_FALSE(form->languagesDialog.IsOpen());
  EXPECT_EQ(form->shell.statusPanels[2],
            "Schaltfl\xC3\xA4" "chenordner: " + form->folders.ButtonsFolder);
  EXPECT_EQ(form->shell.statusPanels[3], "Standardordner F8");
  EXPECT_EQ(form->editor.messages.PasteAsNewImage, "Als neues Bild einf\xC3\xBCgen?");
  EXPECT_EQ(form->listColumns,
            (std::vector<ListColumn>{{"Beschriftung", 150}, {"URL", 260}, {"Target", 100},
                                      {"", 100}}));

  // The choice is kept at close and applies at the next start.
  form->SaveSettingsOnClose();
  // The new form reads the settings the old one saved at close, so the German texts come back
  // after OnCreate.
  form = std::make_unique<MainForm>(ui, folders, MakeSeededRandomSource(1));
  form->OnCreate();
  EXPECT_EQ(form->texts.Text("Navigate", "Caption"), "Beschriftung");
}

TEST_F(LanguageChoiceTest, CancelStillAppliesTheLanguageAgainAndAnOpenProjectShowsItsFolder) {
  form->OnCreate();
  // A project is open: the project folder stands in as the buttons folder.
  form->folders.ButtonsFolder = form->folders.ProjectFolder;
  // The panel is given stale text by hand, so the check below shows that Cancel rewrote it.
  form->shell.statusPanels[2] = "Buttons Folder: Project folder";
  form->folders.LanguageFile = folders.LanguageFolder + "/Deutsch.jez";
  // Cancel leaves LanguageFile as set above and still applies it, so the status bar turns German
  // with the project folder in it.
  ChooseInDialog(-1);
  form->OnLanguagesClicked();
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/Deutsch.jez");
  EXPECT_EQ(form->shell.statusPanels[2],
            "Schaltfl\xC3\xA4" "chenordner: " + form->folders.ProjectFolder);

  // "English" names a file that need not exist: the built-in texts.
  ui.modalHandlers["LanguagesDialog"] = [this](DialogModel& model) {
    static_cast<LanguagesDialog&>(model).OnEnglishClicked(form->folders);
  };
  form->OnLanguagesClicked();
  // The English button stores a path to English.jez in the language folder.
  EXPECT_EQ(form->folders.LanguageFile, folders.LanguageFolder + "/English.jez");
  EXPECT_EQ(form->shell.statusPanels[2], "Buttons Folder: " + form->folders.ProjectFolder);
  EXPECT_EQ(form->editor.messages.PasteAsNewImage, "Paste as new image?");
}

}  // namespace
}  // namespace glintex
