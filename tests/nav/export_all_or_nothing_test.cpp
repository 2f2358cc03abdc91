// Every way out writes all or nothing: a write that fails at any step, or a
// run killed at any step, leaves the page and its picture folder whole, and
// no export ever touches a file in the picture folder that it did not write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <regex>

#include "ExportPageFixture.h"
#include "base/FolderTools.h"
#include "base/WriteFaults.h"
#include "nav/ExportFiles.h"
#include "support/FolderSnapshot.h"

namespace glintex {
namespace {

using ::testing::HasSubstr;
using testing::FolderSnapshot;
using testing::InodeOf;
using testing::SnapshotOf;
using testing::TemporaryEntriesIn;

enum class Way { ExportToHtml, CodeForm, Preview };

const char* NameOf(Way way) {
  switch (way) {
    case Way::ExportToHtml: return "Export to HTML";
    case Way::CodeForm: return "Next on the export sub-page";
    case Way::Preview: return "the preview";
  }
  return "";
}

class ExportAllOrNothingTest : public ExportPageTest {
 protected:
  ExportAllOrNothingTest() {
    page.ButtonsFolderName = "pics";
    page.htmlFileLocation = site.string();
    page.ExportFolderName = "pics";  // as the command line's --folder-name
    exportSubPageShown = false;
  }
  ~ExportAllOrNothingTest() override { DisarmWriteFaults(); }

  void Run(Way way) {
    switch (way) {
      case Way::ExportToHtml:
        ui.saveChoices.push_back(PageFile(way).string());
        ui.answers.push_back(Answer::No);  // the page is not opened
        page.OnExportToHtmlClicked(Context());
        ui.answers.clear();
        break;
      case Way::CodeForm:
        Next();
        break;
      case Way::Preview:
        page.OnPreviewClicked(Context());
        break;
    }
  }

  fs::path Root(Way way) const { return way == Way::Preview ? fs::path(folders.PreviewFolder) : site; }
  fs::path PageFile(Way way) const {
    return way == Way::Preview ? Root(way) / "preview.html" : Root(way) / "bar.html";
  }
  fs::path PictureFolder(Way way) const {
    return Root(way) / (way == Way::Preview ? "glintexs" : "pics");
  }

  // An earlier export of three entries, and the user's own files beside its
  // pictures.
  void EarlierExport(Way way) {
    entries = 3;
    Run(way);
    ASSERT_TRUE(ui.errors.empty()) << ui.errors.front();
    Write(PictureFolder(way) / "logo.txt", "the user's logo");
    Write(PictureFolder(way) / "icons" / "normal_0.png", "the user's icon");
    Write(PictureFolder(way) / "normal_01.png", "the user's, not an export's name");
    entries = 2;
  }
};

// SQLite's way: the I/O fails at step 1, 2, 3, ... to the last, and after
// each the folder is checked.
TEST_F(ExportAllOrNothingTest, AWriteThatFailsAtAnyStepIsReportedAndChangesNothing) {
  for (const Way way : {Way::ExportToHtml, Way::CodeForm, Way::Preview}) {
    SCOPED_TRACE(NameOf(way));
    EarlierExport(way);
    const FolderSnapshot before = SnapshotOf(Root(way));
    const ino_t logo = InodeOf(PictureFolder(way) / "logo.txt");
    long step = 1;
    for (;; ++step) {
      ui.errors.clear();
      ArmWriteFault(step, WriteFaultAction::Fail, ENOSPC);
      Run(way);
      if (WriteStepsTaken() < step) break;  // past the last step: it worked
      ASSERT_EQ(ui.errors.size(), 1u) << "step " << step << " failed unreported";
      EXPECT_THAT(ui.errors[0], HasSubstr("No space left on device")) << step;
      EXPECT_THAT(ui.errors[0], ::testing::ContainsRegex("\"/.*\"")) << step;  // the file
      EXPECT_EQ(SnapshotOf(Root(way)), before) << "step " << step << ": " << ui.errors[0];
    }
    DisarmWriteFaults();
    EXPECT_GT(step, 10);
    EXPECT_TRUE(ui.errors.empty());
    // Next empties Koda first; the complete pages take what an earlier,
    // longer rendering left there too.
    std::set<std::string> expected = PicturesFor(way == Way::CodeForm ? 2 : 3);
    expected.insert({"logo.txt", "icons", "normal_01.png"});
    EXPECT_EQ(Names(PictureFolder(way)), expected);
    EXPECT_EQ(InodeOf(PictureFolder(way) / "logo.txt"), logo);
    EXPECT_EQ(Read(PictureFolder(way) / "icons" / "normal_0.png"), "the user's icon");
    EXPECT_EQ(TemporaryEntriesIn(Root(way)), "");
  }
}

// What a page names, and the pictures it names that are not there.
std::set<std::string> PicturesNamed(const std::string& page) {
  std::set<std::string> names;
  const std::regex picture("pics/((normal|over)_[0-9]+\\.png)");
  for (std::sregex_iterator it(page.begin(), page.end(), picture), end; it != end; ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

// Killed at every step in turn: the page is the old one or the new one,
// every picture it names is there, whole, from one of the two exports, and
// the user's files are untouched; the next export tidies what was left.
TEST_F(ExportAllOrNothingTest, AnExportKilledAtAnyStepLeavesAWholePageAndFolder) {
  const Way way = Way::ExportToHtml;
  for (long step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    fs::remove_all(site);
    fs::create_directories(site);
    EarlierExport(way);
    // The new export has fewer pictures than the old page names (Koda
    // emptied as Next empties it).
    EmptyFolderFiles(RenderedPicturesFolder());
    const FolderSnapshot before = SnapshotOf(site);
    const std::string oldRun = " run " + std::to_string(renders.size());
    const std::string newRun = " run " + std::to_string(renders.size() + 1);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ArmWriteFault(step, WriteFaultAction::Kill);
      Run(way);
      ::_exit(ui.errors.empty() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_GT(step, 10);
      break;  // past the last step
    }
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string pageText = Read(PageFile(way));
    const bool oldPage = pageText == before.at("bar.html").bytes;
    const std::set<std::string> named = PicturesNamed(pageText);
    EXPECT_EQ(named.size(), oldPage ? 6u : 4u);
    for (const std::string& name : named) {
      const fs::path picture = PictureFolder(way) / name;
      ASSERT_TRUE(fs::exists(picture)) << name << " is named but missing";
      const std::string bytes = Read(picture);
      EXPECT_TRUE(bytes.ends_with(oldRun) || bytes.ends_with(newRun)) << name << ": " << bytes;
      if (!oldPage) {
        EXPECT_TRUE(bytes.ends_with(newRun)) << name;
      }
    }
    for (const char* mine : {"logo.txt", "icons/normal_0.png", "normal_01.png"}) {
      EXPECT_EQ(SnapshotOf(PictureFolder(way))[mine], before.at(std::string("pics/") + mine)) << mine;
    }

    ui.errors.clear();
    Run(way);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(TemporaryEntriesIn(site), "");
    EXPECT_EQ(Names(PictureFolder(way)).size(), 7u);
  }
}

TEST_F(ExportAllOrNothingTest, OnlyTheNamesAnExportWritesAreEverReplacedOrRemoved) {
  struct Case {
    const char* name;
    bool exports;
  };
  for (const Case& c : std::initializer_list<Case>{{"normal_0.png", true},
                                                   {"over_12.png", true},
                                                   {"normal_3@2x.png", true},
                                                   {"over_3@3x.png", true},
                                                   {"glintex.css", true},
                                                   {"normal_2_0.png", true},
                                                   {"over_12_3@2x.png", true},
                                                   {"normal_4@2x.webp", true},
                                                   {"sheet_0.png", true},
                                                   {"sheet_1@3x.webp", true},
                                                   {"sheet_0_1.png", false},
                                                   {"sheet_.webp", false},
                                                   {"sheet_0.gif", false},
                                                   {"normal_2_.png", false},
                                                   {"normal_2_0_1.png", false},
                                                   {"normal_2__0.png", false},
                                                   {"normal_01.png", false},
                                                   {"normal_3@4x.png", false},
                                                   {"normal_3@1x.png", false},
                                                   {"normal_.png", false},
                                                   {"normal_0.PNG", false},
                                                   {"normal_0.png.bak", false},
                                                   {"over_a.png", false},
                                                   {"logo.txt", false},
                                                   {"site.css", false}}) {
    EXPECT_EQ(IsExportedFileName(c.name), c.exports) << c.name;
  }

  // The user names the picture folder after the folder of the site's pictures.
  Write(site / "images" / "photo.jpg", "the site's photo");
  Write(site / "images" / "normal_9.png", "an older export's");
  page.ExportFolderName = "images";
  ui.saveChoices.push_back((site / "index.html").string());
  ui.answers.push_back(Answer::No);
  page.OnExportToHtmlClicked(Context());
  ASSERT_TRUE(ui.errors.empty()) << ui.errors.front();
  std::set<std::string> expected = PicturesFor(2);
  expected.insert("photo.jpg");
  EXPECT_EQ(Names(site / "images"), expected);
  EXPECT_EQ(Read(site / "images" / "photo.jpg"), "the site's photo");
}

}  // namespace
}  // namespace glintex
