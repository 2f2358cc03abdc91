// The Buttons Folder dialog: its list kept in "buttlist.dat", Add, OK and
// the double-click, Remove, Cancel and closing.
#include <gtest/gtest.h>

#include "TemplateLibraryFixture.h"
#include "base/AtomicFile.h"
#include "project/ButtonsFolderList.h"

namespace glintex::testing {
namespace {

// Each test starts with one 100 by 25 template in the default buttons folder, scanned so that it
// is the only listed template. Three sibling folders each hold one 60 by 20 template and are known
// to the dialog, and the dialog is shown.
class ButtonsFolderDialogTest : public TemplateLibraryTest {
 protected:
  ButtonsFolderDialogTest() {
    AddTemplate(folders.DefaultButtonsFolder, "a.png", 100, 25);
    for (const char* name : {"one", "two", "three"}) {
      known.push_back(Folder(name));
      AddTemplate(known.back(), std::string(name) + ".png", 60, 20);
    }
    Scan();
    dialog().SetItems(known);
    library().OnButtonsFolderClicked();
  }
  ButtonsFolderDialog& dialog() { return library().buttonsFolderDialog; }
  ButtonsFolderDialogContext Context() { return library().FolderDialogContext(); }

  std::vector<std::string> known;
};

TEST_F(ButtonsFolderDialogTest, CreationReadsTheKeptListAndReportsADamagedOne) {
  ButtonsFolderDialog fresh;
  // A missing list file is no error: the message is empty and there are no items.
  EXPECT_EQ(fresh.OnCreate(folders.ButtonsFolderListFile()), "");  // no file yet
  EXPECT_TRUE(fresh.Items().empty());

  WriteFileAtomically(folders.ButtonsFolderListFile(), WriteButtonsFolderList(known));
  EXPECT_EQ(fresh.OnCreate(folders.ButtonsFolderListFile()), "");
  EXPECT_EQ(fresh.Items(), known);

  // Bytes that are not a written folder list give a non-empty error text and leave the list empty
  // rather than partly read.
  WriteFileAtomically(folders.ButtonsFolderListFile(), "TPF0\x07TListBo");
  EXPECT_NE(fresh.OnCreate(folders.ButtonsFolderListFile()), "");
  EXPECT_TRUE(fresh.Items().empty());
}

TEST_F(ButtonsFolderDialogTest, ActivationSelectsTheFirstEntry) {
  // Activation replaces any selection with the first entry.
  dialog().SetSelection({2});
  dialog().OnActivate();
  EXPECT_TRUE(dialog().IsSelected(0));
  EXPECT_FALSE(dialog().IsSelected(2));
}

TEST_F(ButtonsFolderDialogTest, AddMakesThePickedFolderCurrentWithoutARescan) {
  const std::string picked = Folder("picked");
  AddTemplate(picked, "p.png", 30, 10);
  // The browser answers in turn: a new folder, then the same folder with its name in upper case,
  // then a cancel.
  ui.folderChoices = {picked, root.path().string() + "/PICKED", std::nullopt};

  dialog().OnAddClicked(Context());
  EXPECT_EQ(ui.folderTitles.back(), "Buttons Folder");
  EXPECT_EQ(ui.folderStarts.back(), folders.DefaultButtonsFolder);
  EXPECT_EQ(folders.ButtonsFolder, picked);
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(dialog().Items().back(), picked);
  // Only the current folder changes; the listed templates stay those of the default folder until a
  // rescan.
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"a.png"});  // not rescanned
  EXPECT_FALSE(ui.busyCursor);

  // The same folder in other case is not listed twice; a cancelled browser changes nothing.
  dialog().OnAddClicked(Context());
  // There are still four entries, the three known folders plus the picked one, because the
  // upper-case path counts as already listed.
  EXPECT_EQ(dialog().Items().size(), 4u);
  const std::string current = folders.ButtonsFolder;
  dialog().OnAddClicked(Context());
  EXPECT_EQ(folders.ButtonsFolder, current);
  EXPECT_EQ(dialog().Items().size(), 4u);
}

TEST_F(ButtonsFolderDialogTest, OkSwitchesToTheLowestSelectedEntryAndCloses) {
  // Selection order does not matter: of rows 2 and 1 the lower row, known[1], becomes current, and
  // its templates are rescanned.
  dialog().SetSelection({2, 1});
  dialog().OnOkClicked(Context());
  EXPECT_EQ(folders.ButtonsFolder, known[1]);
  EXPECT_EQ(folders.PreviousButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"two.png"});
  EXPECT_FALSE(dialog().Visible());
  // Closing leaves the language's prefix in status panel 2.
  EXPECT_EQ(statusPanel2, "Buttons Folder: " + known[1]);
  EXPECT_EQ(caption, "Glintex");  // a listed folder
}

TEST_F(ButtonsFolderDialogTest, DoubleClickWithNoSelectionTakesTheFirstEntry) {
  // With nothing selected, the first entry is used.
  dialog().SetSelection({});
  dialog().OnFolderListDblClick(Context());
  EXPECT_EQ(folders.ButtonsFolder, known[0]);
  EXPECT_FALSE(dialog().Visible());
}

TEST_F(ButtonsFolderDialogTest, OkOnAnEmptyListDoesNothing) {
  dialog().SetItems({});
  // With no entries, OK is disabled, and neither OK nor a double-click switches folders, closes
  // the dialog, reports anything or rescans.
  EXPECT_FALSE(dialog().OkEnabled());
  dialog().OnOkClicked(Context());
  dialog().OnFolderListDblClick(Context());
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  EXPECT_TRUE(dialog().Visible());
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ListedTemplates(), std::vector<std::string>{"a.png"});
}

TEST_F(ButtonsFolderDialogTest, RemoveDeletesEverySelectedEntry) {
  dialog().SetSelection({0, 2});
  // Rows 0 and 2 are removed in one go, the selection is cleared and the dialog stays open.
  dialog().OnRemoveClicked();
  EXPECT_EQ(dialog().Items(), std::vector<std::string>{known[1]});
  EXPECT_FALSE(dialog().IsSelected(0));
  EXPECT_TRUE(dialog().Visible());
}

TEST_F(ButtonsFolderDialogTest, CancelGivesTheNormalCursorBackAndCloses) {
  ui.busyCursor = true;
  dialog().OnCancelClicked(Context());
  EXPECT_FALSE(ui.busyCursor);
  EXPECT_FALSE(dialog().Visible());
  EXPECT_EQ(folders.ButtonsFolder, folders.DefaultButtonsFolder);
  // Cancel keeps the default folder and still writes it after the prefix in status panel 2.
  EXPECT_EQ(statusPanel2, "Buttons Folder: " + folders.DefaultButtonsFolder);

  // Closed already: closing again changes nothing.
  statusPanel2 = "x";
  // A second Close leaves the status panel untouched.
  dialog().Close(Context());
  EXPECT_EQ(statusPanel2, "x");
}

}  // namespace
}  // namespace glintex::testing
