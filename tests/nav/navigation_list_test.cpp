// The list page's handlers driven as the user drives them: the entry dialog
// is answered through the scripted fake Ui.
#include "nav/NavigationList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/FakeUi.h"

namespace glintex {
namespace {

using testing::FakeUi;

using Handler = void (NavigationList::*)(const NavigationListContext&);

// What the entry dialog showed when it opened.
struct Shown {
  // caption is the text in the dialog's caption box, while title is the dialog's own Caption(),
  // which the tests expect to be "Add Button" or "Edit Button".
  std::string caption, url, target, alt, linkType, title;
};

class NavigationListTest : public ::testing::Test {
 protected:
  // The next showings of the entry dialog run `user`, after noting what they show.
  void OnDialog(std::function<void(EntryDialog&)> user) {
    // Each call replaces the one handler kept under "EntryDialog", so the newest OnDialog answers
    // every later showing until another call replaces it. The cast relies on the model shown under
    // that key being an EntryDialog.
    ui.modalHandlers["EntryDialog"] = [this, user](DialogModel& model) {
      auto& dialog = static_cast<EntryDialog&>(model);
      // The boxes are read before `user` runs, so each record holds what the list handler put into
      // the dialog, not what the scripted user typed.
      shown.push_back({dialog.captionBox.Text(), dialog.urlBox.Text(), dialog.targetBox.Text(),
                       dialog.altTextBox.Text(), dialog.linkTypeBox.Text(), dialog.Caption()});
      user(dialog);
    };
  }
  // The user types the four values (URL and target as typed) and presses OK.
  std::function<void(EntryDialog&)> Type(NavItem values) {
    // `values` is captured by copy so the closure can outlive the argument. The link type box is
    // never touched, and OK gets the fixture's project so its ProjectChanged flag can be checked
    // afterwards.
    return [this, values](EntryDialog& dialog) {
      dialog.captionBox.SetText(values.Caption);
      dialog.urlBox.SetText(values.URL);
      dialog.targetBox.SetText(values.Target);
      dialog.altTextBox.SetText(values.Alt);
      dialog.OnOkClicked(project);
    };
  }
  // The typing handler stays installed after this Add returns, so a later handler call that shows
  // the dialog again types the same values unless OnDialog is called first.
  void Add(const NavItem& values) {
    OnDialog(Type(values));
    list.OnAddClicked(context);
  }
  void AddCaptions(const std::string& captions) {
    for (char c : captions) Add({std::string(1, c), "http://" + std::string(1, c), "", ""});
    // The adds have just marked the project, so the flag is cleared here. A test then sees only
    // what its own handler call does.
    project.ProjectChanged = false;
  }
  // Only top-level captions are joined, so sub-entries never appear here. TreeText shows them.
  std::string Captions() const {
    std::string all;
    for (const NavItem& e : list.Entries()) all += e.Caption;
    return all;
  }

  FakeUi ui;
  ProjectState project;
  EntryDialog entryDialog;
  NavigationList list;
  // context is built from ui, project and entryDialog, so it must be declared after them, since
  // members are initialized in declaration order.
  NavigationListContext context{ui, project, entryDialog};
  std::vector<Shown> shown;
};

TEST_F(NavigationListTest, AddClearsTheBoxesButTheTargetAndAppendsOnOk) {
  // With one entry already there, the new entry is expected at index 1, which shows that Add
  // appends.
  AddCaptions("A");
  // Leftovers of an earlier use of the dialog.
  entryDialog.captionBox.SetText("old");
  entryDialog.urlBox.SetText("ftp://old");
  entryDialog.altTextBox.SetText("old alt");
  entryDialog.linkTypeBox.SetItemIndex(2);
  entryDialog.targetBox.SetText("_top");
  // Drops the record from the add above, so shown[0] is the showing under check.
  shown.clear();

  Add({"Home", "http://www.a.com/", "_top", "Home page"});

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "");
  EXPECT_EQ(shown[0].url, "http://");
  EXPECT_EQ(shown[0].alt, "");
  EXPECT_EQ(shown[0].linkType, "Web Site");
  // Of all the boxes, only the target keeps its leftover text.
  EXPECT_EQ(shown[0].target, "_top");
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[1], (NavItem{"Home", "http://www.a.com/", "_top", "Home page"}));
  EXPECT_TRUE(project.ProjectChanged);
  // There are two showings: one from AddCaptions("A") and one from the Add under check.
  EXPECT_EQ(ui.modalShown, (std::vector<std::string>{"EntryDialog", "EntryDialog"}));
}

TEST_F(NavigationListTest, ABarePrefixIsStoredEmptyByAddAndEdit) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Any bare scheme prefix, in any letter case, is stored as an empty URL. A prefix with anything
  // after it, or text without a prefix, is kept exactly as typed.
  const std::vector<Case> cases = {
      {"http://", ""},       {"HTTP://", ""},           {"hTtP://", ""},
      {"ftp://", ""},        {"FTP://", ""},            {"mailto:", ""},
      {"MAILTO:", ""},       {"http://a", "http://a"},  {"HTTP://A.COM", "HTTP://A.COM"},
      {"ftp://f", "ftp://f"}, {"mailto:m@x", "mailto:m@x"}, {"www.x.com", "www.x.com"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Clearing first puts the added entry at index 0 in every case.
    list.Clear();
    Add({"c", c.typed, "", ""});
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].URL, c.stored) << "Add " << c.typed;

    list.SetEntries({{"c", "http://before", "", ""}});
    OnDialog(Type({"c", c.typed, "", ""}));
    // Nothing is selected, so Edit works on the first entry, as
    // EditChangesTheSelectedEntryOrElseTheFirst shows.
    list.OnEditClicked(context);
    EXPECT_EQ(list.Entries()[0].URL, c.stored) << "Edit " << c.typed;
  }
}

TEST_F(NavigationListTest, EditShowsTheWebPrefixAgainForAnEmptyUrl) {
  // The bare prefix is stored as "", as the assertion that follows requires.
  Add({"Home", "http://", "", ""});
  ASSERT_EQ(list.Entries()[0].URL, "");
  OnDialog([](EntryDialog& dialog) { dialog.OnCancelClicked(); });
  list.OnEditClicked(context);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].url, "http://");
}

TEST_F(NavigationListTest, EditShowsTheEntryAndLeavesTheLinkTypeAlone) {
  list.SetEntries({{"Mail", "mailto:me@a.com", "_self", "Write"}});
  // Index 1 shows as "FTP". Edit must leave it there, while Add resets it to "Web Site".
  entryDialog.linkTypeBox.SetItemIndex(1);  // FTP left from an earlier use
  // OK is pressed without typing, so the values Edit put in the boxes are written back unchanged.
  OnDialog([this](EntryDialog& dialog) { dialog.OnOkClicked(project); });
  list.OnEditClicked(context);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Mail");
  EXPECT_EQ(shown[0].url, "mailto:me@a.com");  // no prefix rewrite
  EXPECT_EQ(shown[0].target, "_self");
  EXPECT_EQ(shown[0].alt, "Write");
  EXPECT_EQ(shown[0].linkType, "FTP");
  EXPECT_EQ(shown[0].title, "Edit Button");
  EXPECT_EQ(list.Entries()[0], (NavItem{"Mail", "mailto:me@a.com", "_self", "Write"}));
  // Add after an edit says Add again.
  list.OnAddClicked(context);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "Add Button");
  EXPECT_TRUE(project.ProjectChanged);
}

TEST_F(NavigationListTest, EditChangesTheSelectedEntryOrElseTheFirst) {
  struct Case {
    Handler handler;
    std::optional<std::size_t> selected;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {&NavigationList::OnEditClicked, std::nullopt, "XBC"},
      {&NavigationList::OnEditClicked, 2, "ABX"},
      {&NavigationList::OnNavigationListDblClick, std::nullopt, "XBC"},
      {&NavigationList::OnNavigationListDblClick, 1, "AXC"},
  };
  for (const Case& c : cases) {
    list.Clear();
    AddCaptions("ABC");
    list.Select(c.selected);
    // Only the caption changes, and the other boxes keep what the handler put there.
    OnDialog([](EntryDialog& dialog) {
      dialog.captionBox.SetText("X");
      // OK gets a separate ProjectState here, yet the expected captions still show the entry being
      // written.
      ProjectState ignored;
      dialog.OnOkClicked(ignored);
    });
    (list.*c.handler)(context);
    EXPECT_EQ(Captions(), c.expected);
  }
}

TEST_F(NavigationListTest, EditOnAnEmptyListShowsNothing) {
  // With no entries, neither Edit nor a double-click opens the dialog or marks the project.
  list.OnEditClicked(context);
  list.OnNavigationListDblClick(context);
  EXPECT_TRUE(ui.modalShown.empty());
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(NavigationListTest, AddTakesOnlyAChosenTargetWhileEditKeepsTypedText) {
  struct Case {
    const char* typed;
    const char* byAdd;
    const char* byEdit;
  };
  // Add keeps a typed target only when it matches an entry of the target list exactly, letter case
  // included: "_Blank" and "main" are stored as "". Edit stores whatever text was typed.
  const std::vector<Case> cases = {
      {"_blank", "_blank", "_blank"},  // typed exactly as an entry: chosen
      {"_parent", "_parent", "_parent"},
      {"main", "", "main"},
      {"_Blank", "", "_Blank"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    list.Clear();
    Add({"c", "", c.typed, ""});
    EXPECT_EQ(list.Entries()[0].Target, c.byAdd) << c.typed;
    // The list holds just the entry added above, so Edit, with no selection, rewrites it.
    OnDialog(Type({"c", "", c.typed, ""}));
    list.OnEditClicked(context);
    EXPECT_EQ(list.Entries()[0].Target, c.byEdit) << c.typed;
  }
}

TEST_F(NavigationListTest, AddOffersTheTargetLeftByTheLastAddOrEdit) {
  Add({"A", "", "_top", ""});
  // The "_top" left by the Add stays in the target box while the list is replaced by B.
  list.SetEntries({{"B", "", "_self", ""}});
  OnDialog([this](EntryDialog& dialog) { dialog.OnOkClicked(project); });
  list.OnEditClicked(context);  // the box now holds the edited entry's target
  list.OnAddClicked(context);  // the user leaves the target as offered
  // There are three showings: Add, Edit, Add. The Edit fills the box with B's "_self", and the
  // second Add offers that same text and stores it on OK.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].target, "_self");
  EXPECT_EQ(shown[2].target, "_self");
  EXPECT_EQ(list.Entries()[1].Target, "_self");
}

TEST_F(NavigationListTest, CancelEscapeOrTheFrameChangeNothing) {
  // Cancel, the window frame, and a dialog that returns without any button must all leave the
  // entries and the project flag untouched, even after the boxes were changed.
  const std::vector<std::function<void(EntryDialog&)>> closers = {
      [](EntryDialog& dialog) { dialog.OnCancelClicked(); },   // Cancel button or Escape
      [](EntryDialog& dialog) { dialog.OnClose(); },  // the window frame
      [](EntryDialog&) {},                              // the window went away unanswered
  };
  // Edit runs with no selection here, so it works on entry A.
  for (const Handler handler : {&NavigationList::OnAddClicked, &NavigationList::OnEditClicked}) {
    for (const auto& close : closers) {
      list.SetEntries({{"A", "http://a", "_top", "alt"}});
      // This Add ends with OK. A later close without OK must not count that earlier OK again.
      Add({"B", "http://b", "", ""});  // an earlier OK must not count again
      project.ProjectChanged = false;
      OnDialog([close](EntryDialog& dialog) {
        dialog.captionBox.SetText("changed");
        dialog.urlBox.SetText("ftp://changed");
        close(dialog);
      });
      (list.*handler)(context);
      EXPECT_EQ(list.Entries(), (std::vector<NavItem>{{"A", "http://a", "_top", "alt"},
                                                        {"B", "http://b", "", ""}}));
      EXPECT_FALSE(project.ProjectChanged);
    }
  }
}

TEST_F(NavigationListTest, EditWritesNothingWhenItsEntryWentAwayMeanwhile) {
  AddCaptions("AB");
  // Row 1 is B.
  list.Select(1);
  OnDialog([this](EntryDialog& dialog) {
    // Replacing the list during the modal leaves row 1 out of range. The expected "Z" shows that
    // OK neither overwrote Z nor appended an entry.
    list.SetEntries({{"Z", "", "", ""}});
    dialog.OnOkClicked(project);
  });
  list.OnEditClicked(context);
  EXPECT_EQ(Captions(), "Z");
}

TEST_F(NavigationListTest, RemoveDeletesTheSelectedEntryAndAlwaysMarksTheProject) {
  struct Case {
    const char* before;
    std::optional<std::size_t> selected;
    const char* after;
  };
  // With no selection, nothing is removed, but the project is still marked, as it is for an empty
  // list.
  const std::vector<Case> cases = {
      {"ABCD", 0, "BCD"}, {"ABCD", 2, "ABD"}, {"ABCD", 3, "ABC"},
      {"A", 0, ""},       {"ABCD", std::nullopt, "ABCD"}, {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    list.Clear();
    AddCaptions(c.before);
    list.Select(c.selected);
    // AddCaptions also processes events, so the counter is zeroed to count only what Remove does.
    ui.processEventsCalls = 0;
    list.OnRemoveClicked(context);
    EXPECT_EQ(Captions(), c.after) << c.before;
    // Remove leaves nothing selected in every case, including when nothing was removed.
    EXPECT_EQ(list.Selected(), std::nullopt);
    EXPECT_TRUE(project.ProjectChanged);
    // Pending events run after every entry walked.
    EXPECT_EQ(ui.processEventsCalls, static_cast<int>(std::string(c.before).size()));
  }
}

// Pending events that run in the middle of Remove may change the list.
class EventfulUi : public FakeUi {
 public:
  std::function<void()> onEvents;
  void ProcessEvents() override {
    FakeUi::ProcessEvents();
    // std::exchange empties onEvents before the call, so the callback runs only on the first
    // ProcessEvents. Later calls during the same Remove do the plain fake work.
    if (onEvents) std::exchange(onEvents, nullptr)();
  }
};

TEST(NavigationListRemove, SurvivesEventsThatShortenTheList) {
  EventfulUi ui;
  ProjectState project;
  EntryDialog entryDialog;
  NavigationList list;
  list.SetEntries({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}, {"D", "", "", ""},
                   {"E", "", "", ""}});
  // E is at index 4, the last of the five entries.
  list.Select(4);
  // The first event pass during Remove shrinks the list to one entry. Remove must then not remove
  // at the old index 4, nor read past the new end.
  ui.onEvents = [&] { list.SetEntries({{"X", "", "", ""}}); };
  list.OnRemoveClicked({ui, project, entryDialog});
  ASSERT_EQ(list.Entries().size(), 1u);
  EXPECT_EQ(list.Entries()[0].Caption, "X");
  EXPECT_TRUE(project.ProjectChanged);
}

TEST_F(NavigationListTest, MovesSelectTheMovedEntryAndAlwaysMarkTheProject) {
  struct Case {
    const char* before;
    Handler move;
    std::optional<std::size_t> selected;
    const char* after;
    std::optional<std::size_t> selectedAfter;
  };
  const Handler up = &NavigationList::OnMoveUpClicked;
  const Handler down = &NavigationList::OnMoveDownClicked;
  // Selection follows the moved entry. Up on the first entry wraps it to the end: for "ABCD", A
  // goes to index 3. Down on the last entry leaves it where it is.
  const std::vector<Case> cases = {
      {"ABCD", up, 2, "ACBD", 1},
      {"ABCD", up, 3, "ABDC", 2},
      {"ABCD", up, 0, "BCDA", 3},  // the first entry goes to the end
      {"ABCD", down, 0, "BACD", 1},
      {"ABCD", down, 2, "ABDC", 3},
      {"ABCD", down, 3, "ABCD", 3},  // the last entry stays
      {"A", up, 0, "A", 0},
      {"A", down, 0, "A", 0},
      {"ABCD", up, std::nullopt, "ABCD", std::nullopt},
      {"ABCD", down, std::nullopt, "ABCD", std::nullopt},
      {"", up, std::nullopt, "", std::nullopt},
  };
  for (const Case& c : cases) {
    list.Clear();
    AddCaptions(c.before);
    list.Select(c.selected);
    (list.*c.move)(context);
    // Used only to label failure messages.
    const char* name = c.move == up ? "up" : "down";
    EXPECT_EQ(Captions(), c.after) << c.before << " " << name;
    EXPECT_EQ(list.Selected(), c.selectedAfter) << c.before << " " << name;
    EXPECT_TRUE(project.ProjectChanged) << c.before << " " << name;
  }
}

TEST_F(NavigationListTest, MovedEntriesKeepAllTheirValues) {
  list.SetEntries({{"A", "http://a", "_top", "a"}, {"B", "ftp://b", "", "b"}});
  list.Select(1);
  // B moves up with its URL, target and alt text, not just its caption.
  list.OnMoveUpClicked(context);
  EXPECT_EQ(list.Entries()[0], (NavItem{"B", "ftp://b", "", "b"}));
  EXPECT_EQ(list.Entries()[1], (NavItem{"A", "http://a", "_top", "a"}));
}

TEST_F(NavigationListTest, MoveListItemPositions) {
  struct Case {
    std::uint16_t from, to;
    const char* after;
    std::optional<std::size_t> selected;
  };
  // `to` counts slots in the list as it was before the move, and selection goes to the moved
  // entry. For example, from 0 to 3: A is taken out of ABCD, leaving BCD, and is put before D,
  // giving BCAD with selection 2. A `to` past the end, such as 65535, puts the entry last.
  const std::vector<Case> cases = {
      {1, 0, "BACD", 0},  {0, 3, "BCAD", 2},     {0, 4, "BCDA", 3},
      {1, 65535, "ACDB", 3}, {2, 2, "ABCD", 2}, {2, 3, "ABCD", 2},
      {4, 0, "ABCD", 1},  // no entry at the source: nothing moves, selection kept
  };
  for (const Case& c : cases) {
    list.SetEntries({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}, {"D", "", "", ""}});
    list.Select(1);
    list.MoveListItem(c.from, c.to);
    EXPECT_EQ(Captions(), c.after) << c.from << " to " << c.to;
    EXPECT_EQ(list.Selected(), c.selected) << c.from << " to " << c.to;
  }
}

std::vector<NavItem> Numbered(std::size_t count) {
  // Captions run "0" to count-1, and the other fields keep their defaults.
  std::vector<NavItem> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i].Caption = std::to_string(i);
  return entries;
}

TEST_F(NavigationListTest, LongListsNeverMoveAnEntryOtherThanTheSelectedOne) {
  // With 65535 entries, i + 2 for the last one does not fit 16 bits: it must
  // still stay put rather than jump to the top.
  list.SetEntries(Numbered(65535));
  list.Select(65534);
  // Index 65534 is the last of 65535 entries. Down must leave it in place and keep it selected.
  list.OnMoveDownClicked(context);
  EXPECT_EQ(list.Entries().front().Caption, "0");
  EXPECT_EQ(list.Entries().back().Caption, "65534");
  EXPECT_EQ(list.Selected(), 65534u);

  list.Select(0);
  // Up on the first entry wraps it to the end here as well.
  list.OnMoveUpClicked(context);
  EXPECT_EQ(list.Entries().back().Caption, "0");

  // Positions beyond 16 bits cannot be moved; nothing else moves instead.
  list.SetEntries(Numbered(70000));
  for (const Handler move : {&NavigationList::OnMoveUpClicked, &NavigationList::OnMoveDownClicked}) {
    // Selecting 65540 checks that neither move changes index 4, 65539 or 65540. Either move still
    // marks the project.
    list.Select(65536 + 4);  // 4 when cut to 16 bits
    project.ProjectChanged = false;
    (list.*move)(context);
    EXPECT_EQ(list.Entries()[4].Caption, "4");
    EXPECT_EQ(list.Entries()[65540].Caption, "65540");
    EXPECT_EQ(list.Entries()[65539].Caption, "65539");
    EXPECT_TRUE(project.ProjectChanged);
  }
}

TEST_F(NavigationListTest, OrientationIsOneChoiceAClickNeverClears) {
  EXPECT_TRUE(list.HorizontalChecked());
  EXPECT_FALSE(list.VerticalChecked());
  struct Step {
    char click;
    bool horizontal, vertical;
  };
  // Clicking the option that is already checked keeps it checked. Exactly one of the two is
  // checked after every step.
  const std::vector<Step> steps = {
      {'V', false, true}, {'V', false, true}, {'H', true, false}, {'H', true, false},
      {'V', false, true}, {'H', true, false},
  };
  for (const Step& s : steps) {
    if (s.click == 'H') {
      list.OnHorizontalClicked();
    } else {
      list.OnVerticalClicked();
    }
    EXPECT_EQ(list.HorizontalChecked(), s.horizontal);
    EXPECT_EQ(list.VerticalChecked(), s.vertical);
  }
  // Changing the orientation by clicking does not mark the project.
  EXPECT_FALSE(project.ProjectChanged);

  // Set from code, as opening a project does.
  list.SetVerticalChecked(true);
  EXPECT_FALSE(list.HorizontalChecked());
  // Unchecking horizontal from code checks vertical, so the pair always stays opposite.
  list.SetHorizontalChecked(false);
  EXPECT_TRUE(list.VerticalChecked());
  list.SetHorizontalChecked(true);
  EXPECT_FALSE(list.VerticalChecked());
}

TEST_F(NavigationListTest, SliderLabelShowsThePositionWithinRange) {
  EXPECT_EQ(list.Space(), 4);
  EXPECT_EQ(list.SpaceLabel(), "4");
  // The default is 4, and positions are held within 0 to 25: -3 gives 0 and 26 gives 25. Space()
  // always equals the number in the label.
  const std::vector<std::pair<int, const char*>> moves = {
      {17, "17"}, {0, "0"}, {25, "25"}, {-3, "0"}, {26, "25"}};
  for (const auto& [position, label] : moves) {
    list.OnSpaceChange(position);
    EXPECT_EQ(list.SpaceLabel(), label);
    EXPECT_EQ(list.Space(), std::stoi(label));
  }
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(NavigationListTest, NewProjectEmptiesTheListAndResetsTheSlider) {
  AddCaptions("ABC");
  list.Select(1);
  list.OnSpaceChange(12);
  list.OnVerticalClicked();
  // A new project empties the entries and the selection and puts the spacing back to 4, but the
  // orientation chosen before is kept.
  list.ResetForNewProject();
  EXPECT_TRUE(list.Entries().empty());
  EXPECT_EQ(list.Selected(), std::nullopt);
  EXPECT_EQ(list.Space(), 4);
  EXPECT_EQ(list.SpaceLabel(), "4");
  EXPECT_TRUE(list.VerticalChecked());  // orientation is kept
}

TEST_F(NavigationListTest, OpeningReplacesTheEntriesAndSelectionFollowsThem) {
  AddCaptions("ABC");
  list.Select(2);
  // Replacing the entries drops the old selection, even where row 2 would no longer exist anyway.
  list.SetEntries({{"X", "http://x", "_blank", "x"}});
  EXPECT_EQ(Captions(), "X");
  EXPECT_EQ(list.Selected(), std::nullopt);
  list.Select(1);  // past the end
  EXPECT_EQ(list.Selected(), std::nullopt);
  list.Select(0);
  EXPECT_EQ(list.Selected(), 0u);
}

// Sub-entries written as a tree: "A(BC)D" is A with the drop-down B, C, then D.
std::vector<NavItem> Tree(const std::string& text) {
  // Letters between "(" and ")" become sub-entries of the last top-level entry, one level deep, so
  // a "(" must follow at least one entry. For example, "A(BC)D" gives A with B and C, then D.
  std::vector<NavItem> entries;
  bool inside = false;
  for (char c : text) {
    if (c == '(' || c == ')') {
      inside = c == '(';
    } else if (inside) {
      entries.back().subEntries.push_back({std::string(1, c), "", "", ""});
    } else {
      entries.push_back({std::string(1, c), "", "", ""});
    }
  }
  return entries;
}

// Writes parentheses only for a non-empty drop-down, so TreeText(Tree("A(BC)D")) gives back
// "A(BC)D".
std::string TreeText(const std::vector<NavItem>& entries) {
  std::string text;
  for (const NavItem& entry : entries) {
    text += entry.Caption;
    if (entry.subEntries.empty()) continue;
    text += '(';
    for (const NavItem& sub : entry.subEntries) text += sub.Caption;
    text += ')';
  }
  return text;
}

// Rows count every entry and sub-entry in display order; each handler acts
// on the selected row and selects where it went.
TEST_F(NavigationListTest, DropDownRowsIndentOutdentMoveAndRemove) {
  struct Case {
    const char* before;
    std::optional<std::size_t> selected;  // a row
    Handler handler;
    const char* after;
    std::optional<std::size_t> selectedAfter;
  };
  // Rows count in display order, so "A(BC)D" has rows A 0, B 1, C 2, D 3. "A(BC)D" row 1 moved out
  // gives "A(C)BD", which puts B at row 2 after A's whole block.
  const std::vector<Case> cases = {
      // Make Sub-entry: under the entry above, at the end of its drop-down.
      {"ABC", 1, &NavigationList::OnMakeSubEntryClicked, "A(B)C", 1},
      {"A(B)C", 2, &NavigationList::OnMakeSubEntryClicked, "A(BC)", 2},
      // An entry's own sub-entries follow it into the drop-down (one level).
      {"AB(CD)E", 1, &NavigationList::OnMakeSubEntryClicked, "A(BCD)E", 1},
      // Nothing for the first entry, a sub-entry or no selection.
      {"ABC", 0, &NavigationList::OnMakeSubEntryClicked, "ABC", 0},
      {"A(B)C", 1, &NavigationList::OnMakeSubEntryClicked, "A(B)C", 1},
      {"ABC", std::nullopt, &NavigationList::OnMakeSubEntryClicked, "ABC", std::nullopt},
      // Move Out: right after its entry.
      {"A(BC)D", 1, &NavigationList::OnMoveOutClicked, "A(C)BD", 2},
      {"A(BC)D", 2, &NavigationList::OnMoveOutClicked, "A(B)CD", 2},
      {"A(B)C", 0, &NavigationList::OnMoveOutClicked, "A(B)C", 0},
      // Up/Down move an entry with its drop-down.
      {"A(BC)D", 3, &NavigationList::OnMoveUpClicked, "DA(BC)", 0},
      {"A(BC)D", 0, &NavigationList::OnMoveDownClicked, "DA(BC)", 1},
      {"A(BC)D", 0, &NavigationList::OnMoveUpClicked, "DA(BC)", 1},
      // A sub-entry moves among its siblings and stays at either end.
      {"A(BCD)", 2, &NavigationList::OnMoveUpClicked, "A(CBD)", 1},
      {"A(BCD)", 1, &NavigationList::OnMoveUpClicked, "A(BCD)", 1},
      {"A(BCD)", 2, &NavigationList::OnMoveDownClicked, "A(BDC)", 3},
      {"A(BCD)E", 3, &NavigationList::OnMoveDownClicked, "A(BCD)E", 3},
      // Remove: a sub-entry alone, or an entry with its drop-down.
      {"A(BC)D", 2, &NavigationList::OnRemoveClicked, "A(B)D", std::nullopt},
      {"A(BC)D", 0, &NavigationList::OnRemoveClicked, "D", std::nullopt},
      {"A(BC)D", 3, &NavigationList::OnRemoveClicked, "A(BC)", std::nullopt},
  };
  for (const Case& c : cases) {
    list.SetEntries(Tree(c.before));
    list.Select(c.selected);
    project.ProjectChanged = false;
    (list.*c.handler)(context);
    // value_or(99) only labels messages for the cases with no selection.
    EXPECT_EQ(TreeText(list.Entries()), c.after) << c.before << " row " << c.selected.value_or(99);
    EXPECT_EQ(list.Selected(), c.selectedAfter) << c.before;
    // The selection always names a row that is there, and every row can be selected.
    if (list.Selected()) {
      EXPECT_LT(*list.Selected(), list.Rows().size());
    }
    // The last row must be selectable after every handler, and selecting the row count itself must
    // give no selection.
    const std::size_t rows = list.Rows().size();
    if (rows > 0) list.Select(rows - 1);
    EXPECT_EQ(list.Selected(), rows > 0 ? std::optional<std::size_t>(rows - 1) : std::nullopt) << c.before;
    list.Select(rows);
    EXPECT_EQ(list.Selected(), std::nullopt) << c.before;
  }
}

TEST_F(NavigationListTest, MakeSubEntryRefusesADropDownPastItsLimit) {
  std::vector<NavItem> entries = Tree("AB");
  // A's drop-down is filled to kMaxSubEntries, so one more sub-entry would pass the limit.
  entries[0].subEntries.assign(kMaxSubEntries, NavItem{"s", "", "", ""});
  list.SetEntries(entries);
  // A is row 0 and its sub-entries fill rows 1 to kMaxSubEntries, so B sits on the next row.
  list.Select(static_cast<std::size_t>(kMaxSubEntries) + 1);  // B
  list.OnMakeSubEntryClicked(context);
  EXPECT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[1].Caption, "B");
  // Unlike the moves, a refused Make Sub-entry leaves the project unmarked.
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(NavigationListTest, EditChangesTheSelectedSubEntryOnly) {
  list.SetEntries(Tree("A(BC)D"));
  // Row 2 is C, the second sub-entry of A.
  list.Select(2);
  OnDialog(Type({"Z", "http://z", "_top", "z"}));
  list.OnEditClicked(context);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "C");
  EXPECT_EQ(TreeText(list.Entries()), "A(BZ)D");
  EXPECT_EQ(list.Entries()[0].subEntries[1].URL, "http://z");

  // The drop-down went away while the dialog was open: nothing is written.
  list.Select(2);
  OnDialog([this](EntryDialog& dialog) {
    // Row 2 still exists after this, now as D. The expected tree shows that D is not overwritten
    // with C's values.
    list.SetEntries(Tree("A(B)D"));
    dialog.OnOkClicked(project);
  });
  list.OnEditClicked(context);
  EXPECT_EQ(TreeText(list.Entries()), "A(B)D");
}

}  // namespace
}  // namespace glintex
