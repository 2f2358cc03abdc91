// The Buttons Folder Name dialog on its own: which names OK takes, Cancel,
// Reset and the focus.
#include "nav/ButtonsFolderNameDialog.h"

#include <gtest/gtest.h>

#include "fakes/FakeUi.h"
#include "fakes/ScriptedRandomSource.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

using testing::FakeUi;

// Each name gets a fresh dialog and fake UI, so no case's acceptance or messages can carry into
// the next; the empty box is accepted as readily as a plain name.
TEST(ButtonsFolderNameDialogTest, OkTakesAnEmptyBoxOrOnePlainName) {
  for (const char* name : {"", "a", "Z9", "KQ7M2XA9_B3T", "_", "my_pictures_2"}) {
    FakeUi ui;
    ButtonsFolderNameDialog dialog;
    dialog.BeginModal();
    dialog.nameBox.SetText(name);
    dialog.OnOkClicked(ui);
    EXPECT_TRUE(dialog.Accepted()) << name;
    EXPECT_FALSE(dialog.IsOpen()) << name;
    EXPECT_TRUE(ui.messages.empty()) << name;
  }
}

// Each refused name must leave the dialog open, unaccepted and unchanged, with exactly one
// warning; the list covers path steps, both slashes, spaces, quotes, dots, a hyphen, non-ASCII
// bytes, a tab and a semicolon.
TEST(ButtonsFolderNameDialogTest, OkRefusesNamesThatCouldReachAnotherFolderOrBreakTheScript) {
  for (const char* name : {"..", ".", "../up", "a/b", "a\\b", "/abs", " ", "a b", "name ", "q\"x",
                           "a'b", "a.b", "a-b", "caf\xC3\xA9", "a\tb", "x;alert(1)"}) {
    FakeUi ui;
    ButtonsFolderNameDialog dialog;
    dialog.BeginModal();
    dialog.nameBox.SetText(name);
    dialog.OnOkClicked(ui);
    EXPECT_FALSE(dialog.Accepted()) << name;
    EXPECT_TRUE(dialog.IsOpen()) << name;
    EXPECT_EQ(dialog.nameBox.Text(), name);  // the user may correct it
    ASSERT_EQ(ui.messages.size(), 1u) << name;
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages[0].text,
              "The folder name may only hold letters, digits and underscores.");
  }
}

// One dialog object is reused across three showings, so each check also shows that the earlier
// showing's result does not survive BeginModal.
TEST(ButtonsFolderNameDialogTest, CancelEscapeAndTheFrameCloseWithoutAccepting) {
  FakeUi ui;
  ButtonsFolderNameDialog dialog;
  dialog.BeginModal();
  dialog.nameBox.SetText("Good");
  dialog.OnOkClicked(ui);
  ASSERT_TRUE(dialog.Accepted());

  dialog.BeginModal();  // a second showing starts unaccepted
  EXPECT_FALSE(dialog.Accepted());
  dialog.nameBox.SetText("bad/name");
  dialog.OnOkClicked(ui);
  // Cancel comes after a refused OK, which kept the dialog open; it must close it without the
  // refused name counting as accepted.
  dialog.OnCancelClicked();
  EXPECT_FALSE(dialog.Accepted());
  EXPECT_FALSE(dialog.IsOpen());

  dialog.BeginModal();
  dialog.OnClose();
  EXPECT_FALSE(dialog.Accepted());
  EXPECT_FALSE(dialog.IsOpen());
}

// The script first draws the name of a file already in the folder, then a second name; Reset must
// pass over the taken one and use all the scripted draws.
TEST(ButtonsFolderNameDialogTest, ResetPutsAFreshNameNotTakenInTheButtonsFolder) {
  testing::TestFolder buttons;
  WriteFileAtomically(buttons.path() / "TAKENAME_AAA", "a template of that name");
  std::vector<std::uint32_t> draws = DrawsFor("TAKENAME_AAA");
  const auto second = DrawsFor("FRESHNAM_BBB");
  draws.insert(draws.end(), second.begin(), second.end());
  ScriptedRandomSource random(draws);

  ButtonsFolderNameDialog dialog;
  // Whatever the user typed is replaced, not kept.
  dialog.nameBox.SetText("whatever was typed");
  dialog.OnResetClicked(random, buttons.path());
  EXPECT_EQ(dialog.nameBox.Text(), "FRESHNAM_BBB");
  EXPECT_TRUE(random.exhausted());
}

TEST(ButtonsFolderNameDialogTest, ShowingTheDialogPutsTheFocusInTheBox) {
  ButtonsFolderNameDialog dialog;
  // The focus is taken away first, so the check shows that OnShow itself puts it back in the box.
  dialog.NameBoxLostFocus();
  dialog.OnShow();
  EXPECT_TRUE(dialog.NameBoxFocused());
}

}  // namespace
}  // namespace glintex
