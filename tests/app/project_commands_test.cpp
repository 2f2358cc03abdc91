// New Project, Open Project, Save and Save Project As as the user drives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectCommandsFixture.h"
#include "base/AtomicFile.h"
#include "project/glx/ListMember.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace glintex {
namespace {

// Adds a helper that reads the navigation entries stored in a saved project's listfile.dat member,
// so tests can see what Save wrote.
class ProjectCommandsTest : public testing::ProjectCommandsFixture {
 protected:
  static std::vector<NavItem> EntriesIn(const std::string& file) {
    return ReadListMember(MemberData(file, "listfile.dat")).entries;
  }
};

TEST_F(ProjectCommandsTest, SaveAsThenOpenRestoresTheProject) {
  FillProject();
  const std::vector<NavItem> entries = navigation.Entries();
  const testing::WindowStandIn saved = window;
  const std::string file = SaveAs("site.glx");
  EXPECT_FALSE(project.ProjectChanged);
  EXPECT_TRUE(shell.SaveItemEnabled);
  EXPECT_EQ(shell.caption, "Glintex");  // Save As changes neither caption nor ProjectFile
  EXPECT_EQ(project.ProjectFile, "");
  // After Save As, Save's target is the file just written, even though ProjectFile stays empty.
  EXPECT_EQ(commands.SaveTarget(), file);
  recentProjects.Build();
  EXPECT_THAT(recentProjects.Menu().entries, IsEmpty());  // saving does not enter the history

  commands.NewProject();
  EXPECT_THAT(navigation.Entries(), IsEmpty());
  // After New, the fonts, alignment, columns and orientation are set by hand to values that differ
  // from the saved ones, so the checks after opening show they came from the file.
  window.normalFont = window.overFont = Font{};
  window.align = CaptionAlign::Center;
  window.columns.clear();
  navigation.SetHorizontalChecked(true);
  // The real buttons folder before the open, which the open must remember while ButtonsFolder
  // points at the project folder.
  const std::string before = folders.ButtonsFolder;
  // The log is cleared so only the calls made by the open are checked.
  log.clear();

  OpenFromDialog(file);
  EXPECT_EQ(navigation.Entries(), entries);
  EXPECT_EQ(navigation.Space(), 9);
  EXPECT_TRUE(navigation.VerticalChecked());
  EXPECT_FALSE(navigation.HorizontalChecked());
  EXPECT_EQ(window.normalFont, saved.normalFont);
  EXPECT_EQ(window.overFont, saved.overFont);
  EXPECT_EQ(window.align, CaptionAlign::Left);
  EXPECT_EQ(window.canvas, 0x00C0FFu);
  EXPECT_EQ(window.gradient, 0x00C0FFu);
  EXPECT_EQ(window.HtmlStartFolder, "/home/u/site");
  EXPECT_EQ(window.ButtonsFolderName, "pics_1");
  EXPECT_EQ(window.columns, saved.columns);
  EXPECT_EQ(window.HtmlFolder, folders.ProjectFolder);

  EXPECT_EQ(project.ProjectFile, file);
  EXPECT_EQ(shell.caption, "Glintex - site.glx");
  EXPECT_TRUE(shell.SaveItemEnabled);
  EXPECT_FALSE(shell.workshopNavigatorVisible);
  EXPECT_EQ(shell.page, MainPage::Navigation);
  EXPECT_EQ(shell.subPage, WizardPage::List);
  EXPECT_EQ(shell.statusPanels[2], "Buttons Folder: Project folder");
  EXPECT_FALSE(project.ProjectChanged);
  EXPECT_FALSE(project.Loading);
  EXPECT_EQ(folders.ButtonsFolder, folders.ProjectFolder);
  EXPECT_EQ(folders.RememberedButtonsFolder, before);
  EXPECT_EQ(commands.OpenDialogFileName(), file);
  EXPECT_EQ(commands.SaveDialogFileName(), file);
  // The calls the open makes, in this order: clear the export edits, apply the settings, rescan
  // the project folder in loading mode, then select the project's pictures.
  EXPECT_THAT(log, ElementsAre("clearExportEdits", "apply",
                               "rescan " + folders.ProjectFolder + " loading",
                               "selectProjectPictures"));
  // Opening, unlike Save As, puts the file into the history.
  ASSERT_EQ(recentProjects.Menu().entries.size(), 1u);
  EXPECT_EQ(recentProjects.Menu().entries[0].path, file);
  EXPECT_THAT(ui.errors, IsEmpty());

  // Two file dialogs came up, save first and open second, both filtered on *.glx; only the save
  // dialog sets a default extension.
  ASSERT_EQ(ui.dialogs.size(), 2u);
  for (const auto& dialog : ui.dialogs) {
    EXPECT_EQ(dialog.description, "Glintex File");
    EXPECT_EQ(dialog.pattern, "*.glx");
  }
  EXPECT_EQ(ui.dialogs[0].defaultExtension, ".glx");  // the save dialog
}

TEST_F(ProjectCommandsTest, SaveWritesTheOpenedFileOrTheLastSavedOne) {
  FillProject();
  const std::string a = SaveAs("a.glx");
  commands.NewProject();
  OpenFromDialog(a);

  // Save As to another file keeps the opened one as Save's target.
  const std::string b = SaveAs("b.glx");
  EXPECT_EQ(shell.caption, "Glintex - a.glx");
  EXPECT_EQ(project.ProjectFile, a);
  // One entry replaces the two that were saved, so a must change while b keeps its two.
  navigation.SetEntries({{"Only", "", "", ""}});
  project.ProjectChanged = true;
  EXPECT_TRUE(commands.SaveProject());
  EXPECT_FALSE(project.ProjectChanged);
  EXPECT_EQ(EntriesIn(a), navigation.Entries());
  EXPECT_EQ(EntriesIn(b).size(), 2u);
  // The opened project's pictures go along; the container ends with them.
  EXPECT_THAT(MemberNames(a), ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat", "osnova.dat",
                                          "listfile.dat", "slikaa.png", "slikab.png"));

  // With no project open, Save writes the file Save Project As wrote last.
  commands.NewProject();
  EXPECT_FALSE(shell.SaveItemEnabled);
  // New empties Save's target and disables the Save item.
  EXPECT_EQ(commands.SaveTarget(), "");
  const std::string c = SaveAs("c.glx");
  navigation.SetEntries({{"Third", "", "", ""}});
  EXPECT_TRUE(commands.SaveProject());
  EXPECT_EQ(EntriesIn(c), navigation.Entries());

  // Without any target Save asks for one.
  commands.NewProject();
  // A cancelled save dialog makes SaveProject return false, and the temp folder is left holding
  // only its rs2354t entry.
  ui.saveChoices.push_back(std::nullopt);
  EXPECT_FALSE(commands.SaveProject());
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
}

TEST_F(ProjectCommandsTest, NoDiscardsTheChangesWithoutWriting) {
  FillProject();
  window.previewVisible = true;
  shell.ExportToHtmlButtonEnabled = shell.SaveItemEnabled = true;
  shell.caption = "Glintex - x.glx";
  ui.answers.push_back(Answer::No);
  // No answers the save question, so New discards the changes without a save dialog.
  commands.NewProject();  // an unexpected save dialog would fail the test
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Save project changes?");
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Question);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);

  EXPECT_THAT(navigation.Entries(), IsEmpty());
  // New resets the spacing to 4 and clears the buttons folder name, caption and flags.
  EXPECT_EQ(navigation.Space(), 4);
  EXPECT_TRUE(navigation.VerticalChecked());  // New keeps the orientation
  EXPECT_EQ(window.normalFont.name, "Verdana");  // and the fonts
  EXPECT_FALSE(project.ProjectChanged);
  EXPECT_EQ(window.ButtonsFolderName, "");
  EXPECT_EQ(shell.caption, "Glintex");
  EXPECT_FALSE(shell.SaveItemEnabled);
  EXPECT_FALSE(shell.ExportToHtmlButtonEnabled);
  EXPECT_TRUE(shell.wizardNavigatorVisible);
  EXPECT_FALSE(shell.workshopNavigatorVisible);
  EXPECT_FALSE(window.previewVisible);
  // No .glx file anywhere under the root shows that nothing was saved.
  EXPECT_THAT(FilesIn(root.path()),
              ::testing::Not(::testing::Contains(::testing::Key(::testing::EndsWith(".glx")))));
}

TEST_F(ProjectCommandsTest, CancelOrAYesWithoutACompletedSaveStopsNewAndOpen) {
  struct Case {
    const char* what;
    std::optional<std::string> saveChoice;  // for Yes
    bool yes;
    std::size_t errors;
  };
  // Cancel; Yes with the save dialog cancelled; Yes with a path that cannot be written, which adds
  // one error.
  const std::vector<Case> cases = {
      {"Cancel", std::nullopt, false, 0},
      {"Yes, save dialog cancelled", std::nullopt, true, 0},
      {"Yes, save failed", "/no/such/folder/x.glx", true, 1},
  };
  FillProject();
  const auto entries = navigation.Entries();
  for (const Case& c : cases) {
    // Each case runs once before New and once before Open.
    for (bool open : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (open ? " before Open" : " before New"));
      ui.errors.clear();
      ui.answers.push_back(c.yes ? Answer::Yes : Answer::Cancel);
      if (c.yes) ui.saveChoices.push_back(c.saveChoice);
      if (open) {
        commands.OpenProjectFromDialog();  // an open dialog would fail the test
      } else {
        commands.NewProject();
      }
      // In every case the filled project stays as it was and is still flagged as changed.
      EXPECT_EQ(navigation.Entries(), entries);
      EXPECT_TRUE(project.ProjectChanged);
      EXPECT_EQ(window.ButtonsFolderName, "pics_1");
      EXPECT_EQ(ui.errors.size(), c.errors);
    }
  }
  // None of the failed attempts leaves anything new in the temp folder.
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
}

TEST_F(ProjectCommandsTest, CancellingTheOpenDialogKeepsTheOldProjectAndItsFlag) {
  FillProject();
  const std::string a = SaveAs("a.glx");
  OpenFromDialog(a);
  navigation.SetEntries({{"changed", "", "", ""}});
  project.ProjectChanged = true;
  shell.statusPanels[0] = "100 X 25";
  ui.answers.push_back(Answer::No);
  // No to the save question, then a cancelled open dialog: the open project, its flag and its
  // entries stay, but the size readout and the save dialog's file name are emptied.
  ui.openChoices.push_back(std::nullopt);
  commands.OpenProjectFromDialog();
  EXPECT_EQ(project.ProjectFile, a);
  EXPECT_EQ(shell.caption, "Glintex - a.glx");
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(navigation.Entries().size(), 1u);
  EXPECT_EQ(shell.statusPanels[0], "");
  EXPECT_EQ(commands.SaveDialogFileName(), "");
}

TEST_F(ProjectCommandsTest, ADamagedProjectLeavesTheOpenProjectAsItWas) {
  FillProject();
  const std::string a = SaveAs("a.glx");
  OpenFromDialog(a);
  const auto projectFiles = FilesIn(folders.ProjectFolder);
  const auto entries = navigation.Entries();
  const std::string remembered = folders.RememberedButtonsFolder;
  // A file that is not a project, opened below both from the dialog and from the history.
  const std::string bad = root.Write("bad.glx", "no project").string();

  OpenFromDialog(bad);
  commands.OpenProjectFromHistory(bad);
  // Each road reports one error naming the file, and nothing of the open project changes: folders,
  // files, history and Loading stay as they were.
  ASSERT_EQ(ui.errors.size(), 2u);
  EXPECT_THAT(ui.errors[0], ::testing::HasSubstr("bad.glx"));
  EXPECT_EQ(project.ProjectFile, a);
  EXPECT_EQ(shell.caption, "Glintex - a.glx");
  EXPECT_EQ(commands.SaveTarget(), a);
  EXPECT_EQ(navigation.Entries(), entries);
  EXPECT_EQ(window.ButtonsFolderName, "pics_1");
  EXPECT_EQ(folders.ButtonsFolder, folders.ProjectFolder);
  EXPECT_EQ(folders.RememberedButtonsFolder, remembered);
  EXPECT_EQ(FilesIn(folders.ProjectFolder), projectFiles);
  EXPECT_FALSE(project.Loading);
  ASSERT_EQ(recentProjects.Menu().entries.size(), 1u);
  EXPECT_EQ(recentProjects.Menu().entries[0].path, a);
}

TEST_F(ProjectCommandsTest, OpeningFromTheHistory) {
  // typehv=2 and map=from_file are the settings whose effect differs between the dialog and the
  // history.
  const std::string vertical =
      PackProject("two.glx", {{"osnova.dat", "[Default]\ntypehv=2\nmap=from_file\n"}}).string();
  const std::string other = PackProject("other.glx", {{"osnova.dat", "[Default]\n"}}).string();
  recentProjects.AddFile(vertical);
  recentProjects.AddFile(other);

  // From the open dialog a typehv of 2 leaves the boxes alone.
  OpenFromDialog(vertical);
  EXPECT_TRUE(navigation.HorizontalChecked());
  EXPECT_EQ(shell.statusPanels[3], "");

  window.ButtonsFolderName = "old_name";
  commands.OpenProjectFromHistory(vertical);  // no dialog: an open dialog would fail the test
  EXPECT_FALSE(navigation.HorizontalChecked());
  EXPECT_TRUE(navigation.VerticalChecked());
  // The history open takes the buttons folder name from map and shows the default buttons folder
  // text in panel 3.
  EXPECT_EQ(window.ButtonsFolderName, "from_file");
  EXPECT_EQ(shell.statusPanels[3], "Default Buttons Folder F8");
  EXPECT_EQ(shell.caption, "Glintex - two.glx");
  // The dialog put it on top; the open from the history moved nothing.
  ASSERT_EQ(recentProjects.Menu().entries.size(), 2u);
  EXPECT_EQ(recentProjects.Menu().entries[0].path, vertical);
  EXPECT_EQ(recentProjects.Menu().entries[1].path, other);

  // Opening the second entry from the history leaves the order as it was.
  commands.OpenProjectFromHistory(other);
  EXPECT_EQ(recentProjects.Menu().entries[0].path, vertical);
}

TEST_F(ProjectCommandsTest, TheRealButtonsFolderIsRememberedAcrossOpensAndRestoredByNew) {
  // New without a project opened: the default folder becomes current and the
  // folder current before New becomes the previous one.
  folders.ButtonsFolder = "/home/u/buttons";
  commands.NewProject();
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(folders.PreviousButtonsFolder, "/home/u/buttons");

  folders.ButtonsFolder = "/home/u/buttons";
  const std::string a = PackProject("a.glx", {{"osnova.dat", "[Default]\n"}}).string();
  // Two projects opened in a row: the remembered folder stays the one from before the first open,
  // not the project folder the first open set.
  const std::string b = PackProject("b.glx", {{"osnova.dat", "[Default]\n"}}).string();
  OpenFromDialog(a);
  OpenFromDialog(b);
  EXPECT_EQ(folders.RememberedButtonsFolder, "/home/u/buttons");
  log.clear();
  // New after an opened project brings the remembered folder back into the browser and the status
  // bar, in the order logged below.
  commands.NewProject();
  EXPECT_EQ(window.browserPath, "/home/u/buttons");
  EXPECT_THAT(log, ElementsAre("clearExportNames", "resetSubMenuButtons", "switch /home/u/buttons",
                               "clearExportEdits", "default"));
  EXPECT_EQ(shell.statusPanels[2], "Buttons Folder: /home/u/buttons");
  // ButtonsFolder still becomes the default one, and the restored folder becomes the previous one.
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(folders.PreviousButtonsFolder, "/home/u/buttons");
  EXPECT_EQ(project.ProjectFile, "");
}

TEST_F(ProjectCommandsTest, HistoryMenuHandlers) {
  const std::string a = PackProject("a.glx", {{"osnova.dat", "[Default]\n"}}).string();
  recentProjects.AddFile(a);
  // Opening the File menu writes the history file as one section with numbered keys.
  commands.OnFileMenuOpened();
  EXPECT_EQ(ReadWholeFile(recentProjects.File()), "[Glintex History Files]\n1=" + a + "\n");
  commands.OnClearHistoryFilesClicked();
  EXPECT_THAT(recentProjects.Menu().entries, IsEmpty());
  // Rebuilding from the stored history is still empty, so the clear reached the stored list too.
  recentProjects.Build();
  EXPECT_THAT(recentProjects.Menu().entries, IsEmpty());
}

}  // namespace
}  // namespace glintex
