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
  std::string caption, url, target, alt, linkType;
};

class NavigationListTest : public ::testing::Test {
 protected:
  // The next showings of the entry dialog run `user`, after noting what they show.
  void OnDialog(std::function<void(Tfslide&)> user) {
    ui.modalHandlers["Tfslide"] = [this, user](DialogModel& model) {
      auto& dialog = static_cast<Tfslide&>(model);
      shown.push_back({dialog.ename.Text(), dialog.eurl.Text(), dialog.cblink.Text(),
                       dialog.ealt.Text(), dialog.elink.Text()});
      user(dialog);
    };
  }
  // The user types the four values (URL and target as typed) and presses OK.
  std::function<void(Tfslide&)> Type(TNavItem values) {
    return [this, values](Tfslide& dialog) {
      dialog.ename.SetText(values.Caption);
      dialog.eurl.SetText(values.URL);
      dialog.cblink.SetText(values.Target);
      dialog.ealt.SetText(values.Alt);
      dialog.bb2Click(project);
    };
  }
  void Add(const TNavItem& values) {
    OnDialog(Type(values));
    list.sb1Click(context);
  }
  void AddCaptions(const std::string& captions) {
    for (char c : captions) Add({std::string(1, c), "http://" + std::string(1, c), "", ""});
    project.ProjectChanged = false;
  }
  std::string Captions() const {
    std::string all;
    for (const TNavItem& e : list.Entries()) all += e.Caption;
    return all;
  }

  FakeUi ui;
  TProjectState project;
  Tfslide fslide;
  NavigationList list;
  NavigationListContext context{ui, project, fslide};
  std::vector<Shown> shown;
};

TEST_F(NavigationListTest, AddClearsTheBoxesButTheTargetAndAppendsOnOk) {
  AddCaptions("A");
  // Leftovers of an earlier use of the dialog.
  fslide.ename.SetText("old");
  fslide.eurl.SetText("ftp://old");
  fslide.ealt.SetText("old alt");
  fslide.elink.SetItemIndex(2);
  fslide.cblink.SetText("_top");
  shown.clear();

  Add({"Home", "http://www.a.com/", "_top", "Home page"});

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "");
  EXPECT_EQ(shown[0].url, "http://");
  EXPECT_EQ(shown[0].alt, "");
  EXPECT_EQ(shown[0].linkType, "Web Site");
  EXPECT_EQ(shown[0].target, "_top");
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[1], (TNavItem{"Home", "http://www.a.com/", "_top", "Home page"}));
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(ui.modalShown, (std::vector<std::string>{"Tfslide", "Tfslide"}));
}

TEST_F(NavigationListTest, ABarePrefixIsStoredEmptyByAddAndEdit) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {"http://", ""},       {"HTTP://", ""},           {"hTtP://", ""},
      {"ftp://", ""},        {"FTP://", ""},            {"mailto:", ""},
      {"MAILTO:", ""},       {"http://a", "http://a"},  {"HTTP://A.COM", "HTTP://A.COM"},
      {"ftp://f", "ftp://f"}, {"mailto:m@x", "mailto:m@x"}, {"www.x.com", "www.x.com"},
      {"", ""},
  };
  for (const Case& c : cases) {
    list.Clear();
    Add({"c", c.typed, "", ""});
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].URL, c.stored) << "Add " << c.typed;

    list.SetEntries({{"c", "http://before", "", ""}});
    OnDialog(Type({"c", c.typed, "", ""}));
    list.SB5Click(context);
    EXPECT_EQ(list.Entries()[0].URL, c.stored) << "Edit " << c.typed;
  }
}

TEST_F(NavigationListTest, EditShowsTheWebPrefixAgainForAnEmptyUrl) {
  Add({"Home", "http://", "", ""});
  ASSERT_EQ(list.Entries()[0].URL, "");
  OnDialog([](Tfslide& dialog) { dialog.bb1Click(); });
  list.SB5Click(context);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].url, "http://");
}

TEST_F(NavigationListTest, EditShowsTheEntryAndLeavesTheLinkTypeAlone) {
  list.SetEntries({{"Mail", "mailto:me@a.com", "_self", "Write"}});
  fslide.elink.SetItemIndex(1);  // FTP left from an earlier use
  OnDialog([this](Tfslide& dialog) { dialog.bb2Click(project); });
  list.SB5Click(context);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Mail");
  EXPECT_EQ(shown[0].url, "mailto:me@a.com");  // no prefix rewrite
  EXPECT_EQ(shown[0].target, "_self");
  EXPECT_EQ(shown[0].alt, "Write");
  EXPECT_EQ(shown[0].linkType, "FTP");
  EXPECT_EQ(list.Entries()[0], (TNavItem{"Mail", "mailto:me@a.com", "_self", "Write"}));
  EXPECT_TRUE(project.ProjectChanged);
}

TEST_F(NavigationListTest, EditChangesTheSelectedEntryOrElseTheFirst) {
  struct Case {
    Handler handler;
    std::optional<std::size_t> selected;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {&NavigationList::SB5Click, std::nullopt, "XBC"},
      {&NavigationList::SB5Click, 2, "ABX"},
      {&NavigationList::navilistDblClick, std::nullopt, "XBC"},
      {&NavigationList::navilistDblClick, 1, "AXC"},
  };
  for (const Case& c : cases) {
    list.Clear();
    AddCaptions("ABC");
    list.Select(c.selected);
    OnDialog([](Tfslide& dialog) {
      dialog.ename.SetText("X");
      TProjectState ignored;
      dialog.bb2Click(ignored);
    });
    (list.*c.handler)(context);
    EXPECT_EQ(Captions(), c.expected);
  }
}

TEST_F(NavigationListTest, EditOnAnEmptyListShowsNothing) {
  list.SB5Click(context);
  list.navilistDblClick(context);
  EXPECT_TRUE(ui.modalShown.empty());
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(NavigationListTest, AddTakesOnlyAChosenTargetWhileEditKeepsTypedText) {
  struct Case {
    const char* typed;
    const char* byAdd;
    const char* byEdit;
  };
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
    OnDialog(Type({"c", "", c.typed, ""}));
    list.SB5Click(context);
    EXPECT_EQ(list.Entries()[0].Target, c.byEdit) << c.typed;
  }
}

TEST_F(NavigationListTest, AddOffersTheTargetLeftByTheLastAddOrEdit) {
  Add({"A", "", "_top", ""});
  list.SetEntries({{"B", "", "_self", ""}});
  OnDialog([this](Tfslide& dialog) { dialog.bb2Click(project); });
  list.SB5Click(context);  // the box now holds the edited entry's target
  list.sb1Click(context);  // the user leaves the target as offered
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].target, "_self");
  EXPECT_EQ(shown[2].target, "_self");
  EXPECT_EQ(list.Entries()[1].Target, "_self");
}

TEST_F(NavigationListTest, CancelEscapeOrTheFrameChangeNothing) {
  const std::vector<std::function<void(Tfslide&)>> closers = {
      [](Tfslide& dialog) { dialog.bb1Click(); },   // Cancel button or Escape
      [](Tfslide& dialog) { dialog.FormClose(); },  // the window frame
      [](Tfslide&) {},                              // the window went away unanswered
  };
  for (const Handler handler : {&NavigationList::sb1Click, &NavigationList::SB5Click}) {
    for (const auto& close : closers) {
      list.SetEntries({{"A", "http://a", "_top", "alt"}});
      Add({"B", "http://b", "", ""});  // an earlier OK must not count again
      project.ProjectChanged = false;
      OnDialog([close](Tfslide& dialog) {
        dialog.ename.SetText("changed");
        dialog.eurl.SetText("ftp://changed");
        close(dialog);
      });
      (list.*handler)(context);
      EXPECT_EQ(list.Entries(), (std::vector<TNavItem>{{"A", "http://a", "_top", "alt"},
                                                        {"B", "http://b", "", ""}}));
      EXPECT_FALSE(project.ProjectChanged);
    }
  }
}

TEST_F(NavigationListTest, EditWritesNothingWhenItsEntryWentAwayMeanwhile) {
  AddCaptions("AB");
  list.Select(1);
  OnDialog([this](Tfslide& dialog) {
    list.SetEntries({{"Z", "", "", ""}});
    dialog.bb2Click(project);
  });
  list.SB5Click(context);
  EXPECT_EQ(Captions(), "Z");
}

TEST_F(NavigationListTest, RemoveDeletesTheSelectedEntryAndAlwaysMarksTheProject) {
  struct Case {
    const char* before;
    std::optional<std::size_t> selected;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"ABCD", 0, "BCD"}, {"ABCD", 2, "ABD"}, {"ABCD", 3, "ABC"},
      {"A", 0, ""},       {"ABCD", std::nullopt, "ABCD"}, {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    list.Clear();
    AddCaptions(c.before);
    list.Select(c.selected);
    ui.processEventsCalls = 0;
    list.SB2Click(context);
    EXPECT_EQ(Captions(), c.after) << c.before;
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
    if (onEvents) std::exchange(onEvents, nullptr)();
  }
};

TEST(NavigationListRemove, SurvivesEventsThatShortenTheList) {
  EventfulUi ui;
  TProjectState project;
  Tfslide fslide;
  NavigationList list;
  list.SetEntries({{"A", "", "", ""}, {"B", "", "", ""}, {"C", "", "", ""}, {"D", "", "", ""},
                   {"E", "", "", ""}});
  list.Select(4);
  ui.onEvents = [&] { list.SetEntries({{"X", "", "", ""}}); };
  list.SB2Click({ui, project, fslide});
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
  const Handler up = &NavigationList::SB3Click;
  const Handler down = &NavigationList::sb4Click;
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
    const char* name = c.move == up ? "up" : "down";
    EXPECT_EQ(Captions(), c.after) << c.before << " " << name;
    EXPECT_EQ(list.Selected(), c.selectedAfter) << c.before << " " << name;
    EXPECT_TRUE(project.ProjectChanged) << c.before << " " << name;
  }
}

TEST_F(NavigationListTest, MovedEntriesKeepAllTheirValues) {
  list.SetEntries({{"A", "http://a", "_top", "a"}, {"B", "ftp://b", "", "b"}});
  list.Select(1);
  list.SB3Click(context);
  EXPECT_EQ(list.Entries()[0], (TNavItem{"B", "ftp://b", "", "b"}));
  EXPECT_EQ(list.Entries()[1], (TNavItem{"A", "http://a", "_top", "a"}));
}

TEST_F(NavigationListTest, MoveListItemPositions) {
  struct Case {
    std::uint16_t from, to;
    const char* after;
    std::optional<std::size_t> selected;
  };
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

std::vector<TNavItem> Numbered(std::size_t count) {
  std::vector<TNavItem> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i].Caption = std::to_string(i);
  return entries;
}

TEST_F(NavigationListTest, LongListsNeverMoveAnEntryOtherThanTheSelectedOne) {
  // With 65535 entries, i + 2 for the last one does not fit 16 bits: it must
  // still stay put rather than jump to the top.
  list.SetEntries(Numbered(65535));
  list.Select(65534);
  list.sb4Click(context);
  EXPECT_EQ(list.Entries().front().Caption, "0");
  EXPECT_EQ(list.Entries().back().Caption, "65534");
  EXPECT_EQ(list.Selected(), 65534u);

  list.Select(0);
  list.SB3Click(context);
  EXPECT_EQ(list.Entries().back().Caption, "0");

  // Positions beyond 16 bits cannot be moved; nothing else moves instead.
  list.SetEntries(Numbered(70000));
  for (const Handler move : {&NavigationList::SB3Click, &NavigationList::sb4Click}) {
    list.Select(65536 + 4);  // 4 when cut to 16 bits
    project.ProjectChanged = false;
    (list.*move)(context);
    EXPECT_EQ(list.Entries()[4].Caption, "4");
    EXPECT_EQ(list.Entries()[65540].Caption, "65540");
    EXPECT_EQ(list.Entries()[65539].Caption, "65539");
    EXPECT_TRUE(project.ProjectChanged);
  }
}

TEST_F(NavigationListTest, OrientationBoxesExcludeEachOtherButMayBothBeOff) {
  EXPECT_TRUE(list.rbhorizontal());
  EXPECT_FALSE(list.rbvertical());
  struct Step {
    char click;
    bool horizontal, vertical;
  };
  const std::vector<Step> steps = {
      {'V', false, true}, {'V', false, false}, {'H', true, false}, {'V', false, true},
      {'H', true, false}, {'H', false, false}, {'H', true, false},
  };
  for (const Step& s : steps) {
    if (s.click == 'H') {
      list.rbhorizontalClick();
    } else {
      list.rbverticalClick();
    }
    EXPECT_EQ(list.rbhorizontal(), s.horizontal);
    EXPECT_EQ(list.rbvertical(), s.vertical);
  }
  EXPECT_FALSE(project.ProjectChanged);

  // Set from code, as opening a project does.
  list.SetVerticalChecked(true);
  EXPECT_FALSE(list.rbhorizontal());
  list.SetHorizontalChecked(false);
  EXPECT_TRUE(list.rbvertical());
  list.SetHorizontalChecked(true);
  EXPECT_FALSE(list.rbvertical());
}

TEST_F(NavigationListTest, SliderLabelShowsThePositionWithinRange) {
  EXPECT_EQ(list.TrackBar(), 4);
  EXPECT_EQ(list.lspace(), "4");
  const std::vector<std::pair<int, const char*>> moves = {
      {17, "17"}, {0, "0"}, {25, "25"}, {-3, "0"}, {26, "25"}};
  for (const auto& [position, label] : moves) {
    list.TrackBarChange(position);
    EXPECT_EQ(list.lspace(), label);
    EXPECT_EQ(list.TrackBar(), std::stoi(label));
  }
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(NavigationListTest, NewProjectEmptiesTheListAndResetsTheSlider) {
  AddCaptions("ABC");
  list.Select(1);
  list.TrackBarChange(12);
  list.rbverticalClick();
  list.ResetForNewProject();
  EXPECT_TRUE(list.Entries().empty());
  EXPECT_EQ(list.Selected(), std::nullopt);
  EXPECT_EQ(list.TrackBar(), 4);
  EXPECT_EQ(list.lspace(), "4");
  EXPECT_TRUE(list.rbvertical());  // orientation is kept
}

TEST_F(NavigationListTest, OpeningReplacesTheEntriesAndSelectionFollowsThem) {
  AddCaptions("ABC");
  list.Select(2);
  list.SetEntries({{"X", "http://x", "_blank", "x"}});
  EXPECT_EQ(Captions(), "X");
  EXPECT_EQ(list.Selected(), std::nullopt);
  list.Select(1);  // past the end
  EXPECT_EQ(list.Selected(), std::nullopt);
  list.Select(0);
  EXPECT_EQ(list.Selected(), 0u);
}

}  // namespace
}  // namespace glintex
