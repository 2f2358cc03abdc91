// Saving a project file and opening one (SaveProjectFile, OpenProjectFile).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramFolderFixture.h"
#include "StreamBytes.h"
#include "nav/HtmlGenerator.h"
#include "project/IniFile.h"
#include "project/glx/ContainerError.h"
#include "project/glx/FontMember.h"
#include "project/glx/ItemsData.h"
#include "project/glx/ListMember.h"
#include "project/glx/ProjectFiles.h"
#include "project/glx/ProjectMemberError.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace glintex {
namespace {

using testing::StreamBytes;

// root is a scratch folder and folders the program folders used for staging and for the opened
// project. The project folder lies at prog/project under root, which the damaged-project test
// relies on.
class ProjectFilesTest : public testing::ProgramFolderFixture {
 protected:
  // A fixed seed makes every random draw inside OpenProjectFile repeat from run to run.
  ProjectFilesTest() : random(MakeSeededRandomSource(7)) {}

  // Every field departs from its default, so a round trip that dropped one would show. The picture
  // paths lie in TemplateCopiesFolder, and each test that needs the files makes them.
  ProjectSnapshot FullSnapshot() {
    ProjectSnapshot s;
    s.entries = {{"Home", "http://example.com/", "_self", "Start"},
                 {"Mail", "mailto:me@example.com", "", "Write \xE2\x9C\x89"}};
    s.columns = {{"Caption", 150}, {"URL", 260}, {"Target", 100}, {"Alt", 100}};
    s.normalFont.name = "Verdana";
    s.normalFont.bold = true;
    s.normalFont.color = 0x800000;
    s.overFont.height = -15;
    s.overFont.underline = true;
    s.overFont.charset = 238;
    s.align = CaptionAlign::Right;
    s.space = 9;
    s.horizontal = false;
    s.canvas = 0x123456;
    s.htmlStartFolder = "/home/u/site";
    s.buttonsFolderName = "pics_1";
    s.normalPicture = folders.TemplateCopiesFolder + "/0.bmp";
    s.overPicture = folders.TemplateCopiesFolder + "/1.bmp";
    return s;
  }

  // Owned by the fixture and handed to OpenProjectFile by reference.
  std::unique_ptr<RandomSource> random;
};

TEST_F(ProjectFilesTest, SaveThenOpenGivesTheSameProject) {
  const ProjectSnapshot saved = FullSnapshot();
  const Bitmap normal = MakePicture(saved.normalPicture, 10);
  const Bitmap over = MakePicture(saved.overPicture, 20);
  const fs::path file = root.path() / "site.glx";

  // Members go into the archive in a fixed order with ena.inf first. Afterwards the temp folder
  // holds only the pack folder, and that is empty again.
  SaveProjectFile(saved, folders, file);
  EXPECT_THAT(MemberNames(file),
              ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat", "osnova.dat", "listfile.dat",
                          "slikaa.png", "slikab.png"));
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
  EXPECT_THAT(FilesIn(folders.PackFolder), IsEmpty());

  const LoadedProject loaded = OpenProjectFile(file, folders, OpenSource::Dialog, *random);
  // The picture paths are preset from the saved snapshot, so the comparison turns on what ApplyTo
  // fills in. loaded.members lists what was unpacked, without ena.inf.
  ProjectSnapshot reopened;
  reopened.normalPicture = saved.normalPicture;
  reopened.overPicture = saved.overPicture;
  loaded.ApplyTo(reopened);
  EXPECT_EQ(reopened, saved);
  EXPECT_EQ(loaded.horizontal, false);  // saved vertical, reopens vertical
  EXPECT_THAT(loaded.members, ElementsAre("FontFileA.dat", "FontFileB.dat", "osnova.dat",
                                          "listfile.dat", "slikaa.png", "slikab.png"));

  // The project folder holds the members; the pictures are the chosen ones.
  EXPECT_EQ(ReadPicture(folders.ProjectFolder + "/slikaa.png"), normal);
  EXPECT_EQ(ReadPicture(folders.ProjectFolder + "/slikab.png"), over);
  EXPECT_EQ(ReadWholeFile(folders.ProjectFolder + "/listfile.dat"),
            MemberData(file, "listfile.dat"));
  // Nothing is left of the staging folder.
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
}

// A picture with a transparent colour is stored with the flag cleared, yet it still compares equal
// to the source bitmap.
TEST_F(ProjectFilesTest, PicturesAreStoredOpaque) {
  ProjectSnapshot s = FullSnapshot();
  s.normalPicture = root.str() + "transparent.png";
  Bitmap transparent(4, 4, 0x00FF00);
  transparent.SetTransparentColor(0x00FF00);
  WritePicture(s.normalPicture, transparent);
  ASSERT_TRUE(ReadPicture(s.normalPicture).Transparent());
  MakePicture(s.overPicture, 3);
  const fs::path file = root.path() / "p.glx";
  SaveProjectFile(s, folders, file);
  const Bitmap stored = DecodePicture(MemberData(file, "slikaa.png"));
  EXPECT_FALSE(stored.Transparent());
  EXPECT_EQ(stored, transparent);
}

// Without pictures only five members are written. osnova.dat still holds every layout key in its
// fixed order, with itenum=0 and no lang, and the list member reads as empty.
TEST_F(ProjectFilesTest, AnEmptyProjectWithoutPicturesHasFiveMembers) {
  const fs::path file = root.path() / "empty.glx";
  SaveProjectFile(ProjectSnapshot{}, folders, file);
  EXPECT_THAT(MemberNames(file), ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat",
                                             "osnova.dat", "listfile.dat"));
  const IniFile layoutFile = IniFile::FromText(MemberData(file, "osnova.dat"));
  EXPECT_EQ(layoutFile.ReadString("Default", "itenum", "missing"), "0");
  EXPECT_EQ(layoutFile.ReadSection("Default"), (std::vector<std::string>{"itenum", "canvas", "space",
                                                                     "typehv", "cbalign",
                                                                     "bffpath", "map"}));
  EXPECT_TRUE(ReadListMember(MemberData(file, "listfile.dat")).entries.empty());
  const LoadedProject loaded = OpenProjectFile(file, folders, OpenSource::Dialog, *random);
  EXPECT_TRUE(loaded.entries.empty());
}

TEST_F(ProjectFilesTest, WithoutBothChosenPicturesTheOpenedProjectsPicturesAreKept) {
  // Only one chosen picture exists: the pictures of the project opened before
  // are copied instead, and a missing one is skipped.
  ProjectSnapshot s = FullSnapshot();
  MakePicture(s.normalPicture, 1);
  const Bitmap opened = MakePicture(folders.ProjectFolder + "/slikaa.png", 99);
  // A stale member of an interrupted save must not slip in.
  MakePicture(folders.TempFolder + "/slikab.png", 5);
  const fs::path file = root.path() / "p.glx";
  // The archive gets slikaa.png from the opened project (the 99 picture) rather than the chosen
  // normal picture. It gets no slikab.png, since the project folder has none and the temp folder's
  // copy is ignored.
  SaveProjectFile(s, folders, file);
  EXPECT_THAT(MemberNames(file), ElementsAre("ena.inf", "FontFileA.dat", "FontFileB.dat",
                                             "osnova.dat", "listfile.dat", "slikaa.png"));
  EXPECT_EQ(DecodePicture(MemberData(file, "slikaa.png")), opened);
}

// Two failing saves each throw and leave the old file untouched: one with an over picture that
// cannot be decoded, one with ena.inf gone from the program folder. No staged member, pack content
// or sibling file starting with keep.glx. stays behind.
TEST_F(ProjectFilesTest, AFailedSaveLeavesTheTargetAndCleansUp) {
  const fs::path file = root.Write("keep.glx", "the good old project");
  ProjectSnapshot s = FullSnapshot();
  MakePicture(s.normalPicture, 1);
  root.Write(fs::relative(s.overPicture, root.path()), "not a picture");
  EXPECT_THROW(SaveProjectFile(s, folders, file), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(file), "the good old project");

  fs::remove(s.overPicture);
  fs::remove(folders.ProgramFolder + "ena.inf");
  EXPECT_THROW(SaveProjectFile(s, folders, file), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(file), "the good old project");
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
  EXPECT_THAT(FilesIn(folders.PackFolder), IsEmpty());
  EXPECT_THAT(FilesIn(root.path()), ::testing::Not(::testing::Contains(
                                        ::testing::Key(::testing::StartsWith("keep.glx.")))));

  // A target in a folder that does not exist fails at run time, while an empty path or a folder
  // path is rejected as an invalid argument.
  EXPECT_THROW(SaveProjectFile(s, folders, root.path() / "no" / "such" / "folder.glx"),
               std::runtime_error);
  EXPECT_THROW(SaveProjectFile(s, folders, ""), std::invalid_argument);
  EXPECT_THROW(SaveProjectFile(s, folders, root.str()), std::invalid_argument);
}

// Opening fails on a file that is no archive (ContainerError), on a missing file, and on a list
// with a wrong entry count or a cut-off font stream (ProjectMemberError). In every one of these
// cases the project folder keeps its earlier contents and the temp folder is cleaned.
TEST_F(ProjectFilesTest, ADamagedProjectLeavesTheProjectFolderAlone) {
  const std::map<std::string, std::string> before = {{"slikaa.png", "open project"},
                                                      {"osnova.dat", "x"}};
  for (const auto& [name, data] : before) root.Write(fs::path("prog/project") / name, data);

  const fs::path garbage = root.Write("garbage.glx", "this is no project file at all");
  EXPECT_THROW(OpenProjectFile(garbage, folders, OpenSource::Dialog, *random), ContainerError);
  EXPECT_THROW(OpenProjectFile(root.path() / "missing.glx", folders, OpenSource::Dialog, *random),
               std::runtime_error);

  std::string items = WriteItemsData({{"a", "b", "c", "d"}});
  // Byte 4 is the low byte of the little-endian entry count that follows the 4-byte size, so the
  // block claims nine entries but holds one.
  items[4] = 9;  // nine entries claimed
  const std::string list = StreamBytes()
                               .Signature()
                               .Short("TListView").Short("navilist")
                               .Prop("Items.Data", 10).Le(items.size(), 4).Raw(items)
                               .End()
                               .End();
  const fs::path damagedList =
      PackProject("list.glx", {{"osnova.dat", "[Default]\n"}, {"listfile.dat", list}});
  EXPECT_THROW(OpenProjectFile(damagedList, folders, OpenSource::Dialog, *random),
               ProjectMemberError);
  // The font member's stream ends inside its class name.
  const fs::path damagedFont = PackProject("font.glx", {{"FontFileA.dat", "TPF0\x0BTFontDia"}});
  EXPECT_THROW(OpenProjectFile(damagedFont, folders, OpenSource::Dialog, *random),
               ProjectMemberError);

  // Comparing the whole map of names and contents shows nothing was written, removed or altered.
  EXPECT_EQ(FilesIn(folders.ProjectFolder), before);
  EXPECT_THAT(FilesIn(folders.TempFolder), ElementsAre(::testing::Key("rs2354t")));
}

// A project as the platform itself writes it: member names in mixed letter case, CRLF line ends in
// osnova.dat, and fonts as full font-dialog streams with named charset and colour constants.
TEST_F(ProjectFilesTest, OpensTheOriginalPlatformsFullFormsInAnyLetterCase) {
  const NavItem entry{"Domov", "http://d/", "_blank", "Na za\xC4\x8D" "etek"};
  const std::string items = WriteItemsData({entry});
  const std::string list =
      StreamBytes()
          .Signature()
          .Short("TListView").Short("navilist")
          .Prop("Left", 2).Byte(8).Prop("Top", 2).Byte(24)
          .Prop("Width", 3).Le(457, 2).Prop("Height", 3).Le(217, 2)
          .Prop("Columns", 14)
              .Byte(1).Prop("Caption", 6).Short("Napis").Prop("Width", 3).Le(150, 2).End()
              .Byte(1).Prop("Caption", 6).Short("URL").Prop("Width", 3).Le(260, 2).End()
          .End()
          .Prop("GridLines", 9).Prop("HotTrack", 9)
          .Prop("HotTrackStyles", 11).Short("htHandPoint").End()
          .Prop("Items.Data", 10).Le(items.size(), 4).Raw(items)
          .Prop("ReadOnly", 9).Prop("RowSelect", 9)
          .Prop("TabOrder", 2).Byte(0)
          .Prop("ViewStyle", 7).Short("vsReport")
          .Prop("OnDblClick", 7).Short("navilistDblClick")
          .End()
          .End();
  const auto fontDialog = [](const char* name, const char* face) {
    return StreamBytes()
        .Signature()
        .Short("TFontDialog").Short(name)
        .Prop("Font.Charset", 7).Short("EASTEUROPE_CHARSET")
        .Prop("Font.Color", 7).Short("clRed")
        .Prop("Font.Height", 2).Byte(0xF3)
        .Prop("Font.Name", 6).Short(face)
        .Prop("Font.Style", 11).Short("fsBold").End()
        .Prop("MinFontSize", 2).Byte(0)
        .Prop("MaxFontSize", 2).Byte(0)
        .Prop("Left", 3).Le(472, 2)
        .Prop("Top", 2).Byte(65)
        .End()
        .End()
        .str();
  };
  std::string picture = EncodePicture(Bitmap(3, 3, 0xFF0000), PictureFormat::Png);
  const fs::path file = PackProject(
      "old.glx", {{"FONTFILEA.DAT", fontDialog("FontDialognormal", "Tahoma")},
                  {"fontfileb.dat", fontDialog("FontDialogOver", "Arial")},
                  {"Osnova.dat", "[Default]\r\nitenum=1\r\ncanvas=65535\r\nspace=3\r\ntypehv=0\r\n"
                                 "cbalign=1\r\nbffpath=C:\\Moje strani\r\nmap=slike\r\n"},
                  {"ListFile.dat", list},
                  {"SlikaA.png", picture},
                  {"slikab.PNG", picture}});

  const LoadedProject loaded = OpenProjectFile(file, folders, OpenSource::Dialog, *random);
  EXPECT_EQ(loaded.entries, std::vector<NavItem>{entry});
  EXPECT_EQ(loaded.columns, (std::vector<ListColumn>{{"Napis", 150}, {"URL", 260}}));
  // Traced from the dialog stream: the height byte 0xF3 read as signed gives -13, clRed gives
  // 0x0000FF and EASTEUROPE_CHARSET gives 238.
  Font normal;
  loaded.normalFont->ApplyTo(normal);
  EXPECT_EQ(normal.name, "Tahoma");
  EXPECT_EQ(normal.height, -13);
  EXPECT_EQ(normal.color, 0x0000FFu);
  EXPECT_EQ(normal.charset, 238);
  EXPECT_TRUE(normal.bold);
  EXPECT_EQ(loaded.overFont->name, "Arial");
  // canvas=65535 is 0x00FFFF; typehv=0 opened from the dialog gives vertical, and cbalign=1 is
  // Left.
  EXPECT_EQ(loaded.canvas, 0x00FFFFu);
  EXPECT_EQ(loaded.space, 3);
  EXPECT_EQ(loaded.align, CaptionAlign::Left);
  EXPECT_EQ(loaded.horizontal, false);
  EXPECT_EQ(loaded.htmlStartFolder, "C:\\Moje strani");
  EXPECT_EQ(loaded.buttonsFolderName, "slike");
  // The program's own members arrive under their usual names.
  EXPECT_THAT(FilesIn(folders.ProjectFolder),
              ElementsAre(::testing::Key("FontFileA.dat"), ::testing::Key("FontFileB.dat"),
                          ::testing::Key("listfile.dat"), ::testing::Key("osnova.dat"),
                          ::testing::Key("slikaa.png"), ::testing::Key("slikab.png")));
}

// A missing member leaves its part unset or at the read defaults. typehv=2 gives vertical when the
// open came from the history, and no answer when it came from the dialog.
TEST_F(ProjectFilesTest, MissingMembersKeepTheirDefaults) {
  const fs::path layoutOnly =
      PackProject("a.glx", {{"osnova.dat", "[Default]\ntypehv=2\nspace=12\n"}});
  const LoadedProject a = OpenProjectFile(layoutOnly, folders, OpenSource::History, *random);
  EXPECT_EQ(a.normalFont, std::nullopt);
  EXPECT_EQ(a.overFont, std::nullopt);
  EXPECT_EQ(a.columns, std::nullopt);
  EXPECT_TRUE(a.entries.empty());
  EXPECT_EQ(a.space, 12);
  EXPECT_EQ(a.horizontal, false);  // 2 from the history: vertical
  EXPECT_EQ(OpenProjectFile(layoutOnly, folders, OpenSource::Dialog, *random).horizontal,
            std::nullopt);

  const fs::path listOnly =
      PackProject("b.glx", {{"listfile.dat", WriteListMember({}, {{"x", "", "", ""}})}});
  const LoadedProject b = OpenProjectFile(listOnly, folders, OpenSource::Dialog, *random);
  EXPECT_EQ(b.entries.size(), 1u);
  EXPECT_EQ(b.canvas, 0xFFFFFFu);
  EXPECT_EQ(b.space, 4);
  EXPECT_EQ(b.align, CaptionAlign::Center);
  EXPECT_EQ(b.horizontal, true);  // typehv reads as 1
  // Only the member that was in the archive lands in the project folder.
  EXPECT_THAT(FilesIn(folders.ProjectFolder), ElementsAre(::testing::Key("listfile.dat")));
}

// Empty and plain names are kept. A path with "..", a space or a non-ASCII letter is replaced by a
// 12-character name that passes IsValidButtonsFolderName.
TEST_F(ProjectFilesTest, AButtonsFolderNameThatIsNoPlainNameIsReplaced) {
  struct Case {
    std::string map;
    bool kept;
  };
  const std::vector<Case> cases = {{"", true}, {"pics_1", true}, {"../../etc", false},
                                   {"a b", false}, {"\xC5\xA1" "ola", false}};
  for (const Case& c : cases) {
    const fs::path file = PackProject("m.glx", {{"osnova.dat", "[Default]\nmap=" + c.map + "\n"}});
    const std::string map = OpenProjectFile(file, folders, OpenSource::Dialog, *random).buttonsFolderName;
    if (c.kept) {
      EXPECT_EQ(map, c.map);
    } else {
      EXPECT_TRUE(IsValidButtonsFolderName(map)) << map;
      EXPECT_EQ(map.size(), 12u) << c.map;
    }
  }
}

}  // namespace
}  // namespace glintex
