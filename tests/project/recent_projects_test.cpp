// The recent-projects history "Glintexsfiles.hst" and its menu model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "project/IniFile.h"
#include "project/RecentProjects.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

// Members are built in declaration order, so root exists before folders is derived from it, and
// history is then given folders.
class RecentProjectsTest : public ::testing::Test {
 protected:
  RecentProjectsTest()
      : folders(
            AppFolders::ForProgramFolder(root.str() + "prog/", root.str() + "config/glintex/")),
        history(folders) {}

  // An existing project file.
  std::string Project(const std::string& name) {
    return root.Write("projects/" + name, "glx").string();
  }

  std::vector<std::string> MenuPaths() const {
    std::vector<std::string> paths;
    // No Build here: Menu() shows what the last AddFile or Build left.
    for (const RecentProjectEntry& e : history.Menu().entries) paths.push_back(e.path);
    return paths;
  }

  // "<missing>" tells an absent key apart from one written empty.
  std::string Key(int k) const {
    return IniFile(history.File())
        .ReadString(RecentProjects::kSection, std::to_string(k), "<missing>");
  }

  testing::TestFolder root;
  AppFolders folders;
  RecentProjects history;
};

TEST_F(RecentProjectsTest, WithoutAHistoryFileTheMenuIsEmpty) {
  history.Build();
  EXPECT_TRUE(history.Menu().entries.empty());
  EXPECT_FALSE(history.Menu().separatorBefore);
  EXPECT_FALSE(history.Menu().separatorAfter);
  history.Tidy();
  history.Clear();
  EXPECT_FALSE(fs::exists(history.File()));  // nothing of it was written
  EXPECT_EQ(history.File(), root.path() / "config" / "glintex" / "Glintexsfiles.hst");

  // Even after AddFile, the menu stays empty without a config folder.
  RecentProjects none(AppFolders::ForProgramFolder(root.str()));  // no config folder
  none.AddFile(Project("a.glx"));
  none.Build();
  EXPECT_TRUE(none.Menu().entries.empty());
}

TEST_F(RecentProjectsTest, AddingPutsTheFileOnTopOnce) {
  const std::string a = Project("a.glx");
  const std::string b = Project("b.glx");
  history.AddFile(a);  // creates the config folder
  history.AddFile(b);
  // Adding a listed file again moves it to the top instead of adding a second entry.
  history.AddFile(a);
  EXPECT_EQ(MenuPaths(), (std::vector<std::string>{a, b}));
  const RecentProjectsMenu& menu = history.Menu();
  EXPECT_TRUE(menu.separatorBefore);
  EXPECT_TRUE(menu.separatorAfter);
  // Each entry has its number, a caption with '&' before the number, and the path.
  EXPECT_EQ(menu.entries[0], (RecentProjectEntry{1, "&1 " + a, a}));
  EXPECT_EQ(menu.entries[1], (RecentProjectEntry{2, "&2 " + b, b}));
  EXPECT_EQ(RecentProjectsMenu::kPosition, 9);
  // Keys past the last entry are written empty, up to key 5.
  EXPECT_EQ(ReadWholeFile(history.File()),
            "[Glintex History Files]\n1=" + a + "\n2=" + b + "\n3=\n4=\n5=\n");

  // Paths differing in letter case are different files here.
  const std::string upper = Project("A.glx");
  history.AddFile(upper);
  EXPECT_EQ(MenuPaths(), (std::vector<std::string>{upper, a, b}));
}

// The menu shows five entries, but the file keeps a sixth key for the oldest. A seventh addition
// drops p1, and no key 7 is ever written.
TEST_F(RecentProjectsTest, SixProjectsKeepTheOldestUnderKeySixAndASeventhPushesItOut) {
  std::vector<std::string> p;
  for (int i = 1; i <= 7; ++i) p.push_back(Project("p" + std::to_string(i) + ".glx"));
  for (int i = 0; i < 6; ++i) history.AddFile(p[i]);
  EXPECT_EQ(MenuPaths(), (std::vector<std::string>{p[5], p[4], p[3], p[2], p[1]}));
  EXPECT_EQ(Key(6), p[0]);
  history.AddFile(p[6]);
  EXPECT_EQ(MenuPaths(), (std::vector<std::string>{p[6], p[5], p[4], p[3], p[2]}));
  EXPECT_EQ(Key(6), p[1]);
  EXPECT_EQ(Key(7), "<missing>");
}

TEST_F(RecentProjectsTest, ADeletedProjectDropsOutAndLaterOnesMoveUp) {
  std::vector<std::string> p;
  for (int i = 1; i <= 6; ++i) p.push_back(Project("p" + std::to_string(i) + ".glx"));
  for (int i = 0; i < 6; ++i) history.AddFile(p[i]);  // keys 1..6: p6 .. p1
  fs::remove(p[4]);                                   // key 2
  fs::remove(p[3]);                                   // key 3
  // Build drops entries whose files are gone, numbers the captions 1 to 4 again and rewrites the
  // file, so keys 5 and 6 end up empty.
  history.Build();
  EXPECT_EQ(MenuPaths(), (std::vector<std::string>{p[5], p[2], p[1], p[0]}));
  EXPECT_EQ(history.Menu().entries[1].caption, "&2 " + p[2]);
  EXPECT_EQ(history.Menu().entries[3].caption, "&4 " + p[0]);
  EXPECT_EQ(Key(5), "");
  EXPECT_EQ(Key(6), "");

  for (const std::string& path : p) fs::remove(path);
  history.Build();
  EXPECT_TRUE(history.Menu().entries.empty());
  EXPECT_FALSE(history.Menu().separatorBefore);
}

TEST_F(RecentProjectsTest, TidyDropsShortLinesAndClearEmptiesTheList) {
  const std::string a = Project("a.glx");
  // Mixed CRLF and LF endings, a blank line, empty values, a line without '=' and a non-ASCII key.
  root.Write("config/glintex/Glintexsfiles.hst",
             "[Glintex History Files]\r\n1=" + a + "\r\n2=\r\n\r\n3=\n4\nab=\n\xC3\xA9=\n");
  history.Tidy();
  // Tidy drops lines under three characters, counted as UTF-8 characters. "ab=" stays, but "é=" is
  // three bytes yet only two characters, so it goes. Kept lines keep their own line endings.
  EXPECT_EQ(ReadWholeFile(history.File()), "[Glintex History Files]\r\n1=" + a + "\r\nab=\n");

  history.Build();
  // "ab=" is not a numbered entry, so only a shows.
  EXPECT_EQ(MenuPaths(), std::vector<std::string>{a});
  history.Clear();
  EXPECT_TRUE(history.Menu().entries.empty());
  // Clear removes the whole section, not just the entries.
  EXPECT_FALSE(IniFile(history.File()).SectionExists(RecentProjects::kSection));
}

}  // namespace
}  // namespace glintex
