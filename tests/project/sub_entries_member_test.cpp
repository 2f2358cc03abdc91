// The drop-downs' entries in a project file: stored only when there are
// some, read back whole, and a damaged member refuses the project.
#include "project/glx/SubEntriesMember.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramFolderFixture.h"
#include "base/AtomicFile.h"
#include "picture/PictureFile.h"
#include "project/glx/ItemsData.h"
#include "project/glx/ProjectFiles.h"
#include "project/glx/ProjectMemberError.h"
#include "project/glx/ProjectMembers.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace glintex {
namespace {

class SubEntriesMemberTest : public testing::ProgramFolderFixture {
 protected:
  // Three top-level entries: the second has two sub-entries and the third has one. The first field
  // of each entry is its caption.
  static std::vector<NavItem> Bar() {
    std::vector<NavItem> bar = {{"Home", "index.html", "", "Start"},
                                {"Products", "products.html", "_self", ""},
                                {"About", "about.html", "", ""}};
    bar[1].subEntries = {{"Tools", "tools.html", "", "Our tools"},
                         {" Parts \"&\" kits ", "", "_blank", "Teile \xC3\xBC"}};
    bar[2].subEntries = {{"Team", "team.html", "", ""}};
    return bar;
  }

  // A project of three flat entries with `member` as its sub-entries.
  fs::path WithMember(const std::string& member) {
    std::vector<NavItem> flat = Bar();
    // Cleared so that the saved project has no sub-entries member of its own, leaving the appended
    // one as the only copy.
    for (NavItem& entry : flat) entry.subEntries.clear();
    ProjectSnapshot snapshot;
    snapshot.entries = flat;
    const fs::path base = root.path() / "flat.glx";
    SaveProjectFile(snapshot, folders, base);
    std::vector<std::pair<std::string, std::string>> members;
    for (const std::string& name : MemberNames(base)) {
      // Every saved member except the marker file is repacked with its bytes as saved.
      if (name != kMarkerFile) members.emplace_back(name, MemberData(base, name));
    }
    members.emplace_back(kSubEntriesMember, member);
    // The packed project differs from a saved one only by the hand-written member, so a failed
    // open can be blamed on that member.
    return PackProject("hostile.glx", members);
  }

  // One seeded source, passed to every OpenProjectFile call of a test.
  std::unique_ptr<RandomSource> random = MakeSeededRandomSource(7);
};

TEST_F(SubEntriesMemberTest, SubEntriesGoThroughAProjectFileAndAFlatBarHasNoMember) {
  ProjectSnapshot snapshot;
  snapshot.entries = Bar();
  const fs::path file = root.path() / "menu.glx";
  SaveProjectFile(snapshot, folders, file);
  // With drop-downs present, the member comes last, after the five members that a flat project
  // also has.
  EXPECT_THAT(MemberNames(file), ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat",
                                             "osnova.dat", "listfile.dat", kSubEntriesMember));
  // All four texts of every entry and sub-entry read back equal to what was saved.
  EXPECT_EQ(OpenProjectFile(file, folders, OpenSource::Dialog, *random).entries, Bar());

  // Without drop-downs the member is left out, so the file is what it was
  // before drop-downs existed.
  for (NavItem& entry : snapshot.entries) entry.subEntries.clear();
  SaveProjectFile(snapshot, folders, file);
  EXPECT_THAT(MemberNames(file), ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat",
                                             "osnova.dat", "listfile.dat"));
}

TEST_F(SubEntriesMemberTest, ADamagedMemberRefusesTheProjectNamingTheMember) {
  // Each case must throw ProjectMemberError naming the member and the phrase given. The cases are
  // an entry index past the three entries, an index of 2^32, a count that is 0, 201, not a number
  // or missing (the allowed range is 1 to 200), and two sections whose names differ only in case.
  const struct {
    const char* member;
    const char* says;
  } refused[] = {
      {"[Entry 3]\nCount=1\nCaption0=x\n", "names no entry"},
      {"[Entry 4294967296]\nCount=1\n", "names no entry"},
      {"[Entry 0]\nCount=0\n", "1 to 200"},
      {"[Entry 0]\nCount=201\n", "1 to 200"},
      {"[Entry 0]\nCount=x\n", "1 to 200"},
      {"[Entry 0]\n", "1 to 200"},
      {"[Entry 1]\nCount=1\n[entry 1]\nCount=2\n", "two sections"},
  };
  for (const auto& c : refused) {
    const fs::path file = WithMember(c.member);
    try {
      OpenProjectFile(file, folders, OpenSource::Dialog, *random);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "opened: " << c.member;
    } catch (const ProjectMemberError& e) {
      EXPECT_THAT(e.what(), HasSubstr(kSubEntriesMember)) << c.member;
      EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.member;
    }
  }

  // Read as far as the member says: missing texts are empty, more keys than
  // the count are left, and sections of other names are skipped.
  const LoadedProject loaded = OpenProjectFile(
      WithMember("[Other]\nCount=x\n[Entry 01]\nCount=1\n[ENTRY 2]\ncount=2\nCAPTION0=Team\n"
                 "Caption1=\"  kept  \"\nCaption2=beyond the count\n"),
      folders, OpenSource::Dialog, *random);
  // Here [Other] is skipped despite its bad count, section and key names match in any case, and
  // surrounding quotes are removed while the spaces inside them are kept. Caption2 lies beyond
  // count=2 and is ignored.
  ASSERT_EQ(loaded.entries.size(), 3u);
  EXPECT_TRUE(loaded.entries[0].subEntries.empty());
  // The [Entry 01] section, with a count of one but no texts, leaves entry 1 without sub-entries.
  EXPECT_TRUE(loaded.entries[1].subEntries.empty());
  EXPECT_EQ(loaded.entries[2].subEntries,
            (std::vector<NavItem>{{"Team", "", "", ""}, {"  kept  ", "", "", ""}}));
}

TEST_F(SubEntriesMemberTest, ATextWithALineBreakCannotBeStored) {
  std::vector<NavItem> bar = Bar();
  bar[1].subEntries[0].Caption = "two\nlines";
  // Writing refuses a line break in any text, because each text is stored on a single key=value
  // line.
  EXPECT_THROW(WriteSubEntriesMember(bar), std::invalid_argument);
}

// The sub-menu buttons' own templates travel as a pair of pictures; a pair
// that disagrees refuses the project, and one picture alone is no pair.
TEST_F(SubEntriesMemberTest, SubMenuTemplatesGoThroughAProjectFileAsAPair) {
  const fs::path normal = root.path() / "sub-normal.png";
  const fs::path over = root.path() / "sub-over.png";
  // Two templates of the same 150 by 24 size, told apart by colour.
  WritePicture(normal, Bitmap(150, 24, 0x808080));
  WritePicture(over, Bitmap(150, 24, 0xFFCC00));
  ProjectSnapshot snapshot;
  snapshot.entries = Bar();
  snapshot.subMenu = SubMenuPictures{normal.string(), over.string(), std::nullopt, std::nullopt};
  const fs::path file = root.path() / "menu.glx";
  SaveProjectFile(snapshot, folders, file);
  EXPECT_THAT(MemberNames(file),
              ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat", "osnova.dat", "listfile.dat",
                          kSubMenuNormalPictureMember, kSubMenuOverPictureMember, kSubEntriesMember));
  const LoadedProject loaded = OpenProjectFile(file, folders, OpenSource::Dialog, *random);
  // The size is taken from the stored pictures: 150 wide and 24 high.
  ASSERT_TRUE(loaded.subMenuSize);
  EXPECT_EQ(loaded.subMenuSize->width, 150);
  EXPECT_EQ(loaded.subMenuSize->height, 24);
  // Opened, the pictures lie in the project folder, where the next save
  // finds them when the templates themselves are gone.
  EXPECT_EQ(ReadPicture(fs::path(folders.ProjectFolder) / kSubMenuOverPictureMember).Pixel(3, 3),
            Color{0xFFCC00});
  // After the normal template is deleted, the save still succeeds and the reopened project still
  // has a size, because the copies in the project folder are used.
  fs::remove(normal);
  SaveProjectFile(snapshot, folders, file);
  EXPECT_TRUE(OpenProjectFile(file, folders, OpenSource::Dialog, *random).subMenuSize);

  // A project without them says so.
  snapshot.subMenu.reset();
  // A project saved without sub-menu pictures opens with no size.
  SaveProjectFile(snapshot, folders, file);
  EXPECT_FALSE(OpenProjectFile(file, folders, OpenSource::Dialog, *random).subMenuSize);

  // Hostile pairs, packed by hand.
  WritePicture(normal, Bitmap(150, 24, 0x808080));
  // The over picture is 120 wide against the normal picture's 150, so the pair has unequal sizes.
  WritePicture(over, Bitmap(120, 24, 0xFFCC00));
  std::vector<std::pair<std::string, std::string>> members;
  for (const std::string& name : MemberNames(file)) {
    // These members come from the last save, which has no picture members, so each case below adds
    // only the pictures it names.
    if (name != kMarkerFile) members.emplace_back(name, MemberData(file, name));
  }
  auto withPictures = members;
  withPictures.emplace_back(kSubMenuNormalPictureMember, ReadWholeFile(normal));
  withPictures.emplace_back(kSubMenuOverPictureMember, ReadWholeFile(over));
  try {
    OpenProjectFile(PackProject("unequal.glx", withPictures), folders, OpenSource::Dialog, *random);
    ADD_FAILURE() << "a pair of two sizes was opened";
  } catch (const ProjectMemberError& e) {
    EXPECT_THAT(e.what(), HasSubstr("not two buttons of one size"));
  }
  auto damaged = members;
  // The normal member's bytes are not a picture, so opening throws even though the over member is
  // valid.
  damaged.emplace_back(kSubMenuNormalPictureMember, "not a picture");
  damaged.emplace_back(kSubMenuOverPictureMember, ReadWholeFile(normal));
  EXPECT_THROW(OpenProjectFile(PackProject("damaged.glx", damaged), folders, OpenSource::Dialog,
                               *random),
               ProjectMemberError);
  auto alone = members;
  alone.emplace_back(kSubMenuNormalPictureMember, ReadWholeFile(normal));
  // A normal picture without its over partner opens without error but yields no sub-menu size.
  EXPECT_FALSE(OpenProjectFile(PackProject("alone.glx", alone), folders, OpenSource::Dialog, *random)
                   .subMenuSize);
}

}  // namespace
}  // namespace glintex
