// Scanning a buttons folder, caching the BMP copies in Laps and filtering the
// templates of one size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "ButtonPageFixture.h"
#include "base/AtomicFile.h"
#include "base/WriteFaults.h"
#include "nav/TemplateTables.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::ButtonPageTest;

// Fixture with one default TemplateTables; the folders, ui, texts, project and root it uses come
// from ButtonPageTest.
class TemplateScanTest : public ButtonPageTest {
 protected:
  // Scans first and copies second, because MakeTemplateCopies works on the rows that ScanTemplates
  // filled; project.Loading is read at the moment of the call.
  void ScanAndCopy(TemplateTables& t) {
    t.ScanTemplates(folders.ButtonsFolder);
    t.MakeTemplateCopies(ui, texts, project.Loading, folders.TemplateCopiesFolder);
  }
  TemplateTables tables;
};

// Sizes are kept as "WxH" text, without duplicates, and sorted as text, so "100X25" comes before
// "88X31" because '1' sorts before '8', even though 100 is larger.
TEST_F(TemplateScanTest, SizesAreListedOnceEachInTextOrder) {
  AddTemplate("b.png", 100, 25);
  AddTemplate("a.png", 88, 31);
  AddTemplate("c.PNG", 100, 25);
  tables.ScanTemplates(folders.ButtonsFolder);

  // c.PNG counts, so the .png extension is matched without regard to case.
  EXPECT_EQ(tables.TemplateCount, 3);
  EXPECT_THAT(tables.sizeList.Items(), ElementsAre("100X25", "88X31"));
  // Rows in name order, sizes as text, no copy yet.
  const TemplateRow& first = tables.templateTable.Row(0);
  EXPECT_EQ(first.Path, folders.ButtonsFolder + "/a.png");
  EXPECT_EQ(first.Width, "88");
  EXPECT_EQ(first.Height, "31");
  EXPECT_EQ(first.BmpPath, "");
  EXPECT_EQ(tables.templateTable.Row(2).Path, folders.ButtonsFolder + "/c.PNG");
}

// Only good.png passes: a BMP, a JPEG, a directory named like a PNG, a cut-off file, random bytes
// and an empty file are all skipped.
TEST_F(TemplateScanTest, OnlyReadablePngFilesAreTemplates) {
  AddTemplate("good.png", 20, 10);
  const Bitmap other = Template(20, 10, 0x00FF00);
  WritePicture(fs::path(folders.ButtonsFolder) / "other.bmp", other);
  WritePicture(fs::path(folders.ButtonsFolder) / "other.jpg", other);
  fs::create_directories(fs::path(folders.ButtonsFolder) / "folder.png");
  const std::string good = ReadWholeFile(fs::path(folders.ButtonsFolder) / "good.png");
  // Cut inside the image data: the header still reads, the picture does not.
  root.Write("Buttons/truncated.png", good.substr(0, good.size() - 20));
  root.Write("Buttons/garbage.png", "not a picture at all");
  root.Write("Buttons/empty.png", "");

  ScanAndCopy(tables);

  EXPECT_EQ(tables.TemplateCount, 1);
  EXPECT_EQ(tables.templateTable.Row(0).Path, folders.ButtonsFolder + "/good.png");
  EXPECT_THAT(tables.sizeList.Items(), ElementsAre("20X10"));
  // Files that cannot be read are dropped without a message; the warning only appears when nothing
  // is found (see the empty-folder test).
  EXPECT_TRUE(ui.messages.empty());
}

// b.png carries a transparent colour, yet its copy must have the same pixels and no transparency;
// each row's copy goes to TemplateCopy(n).
TEST_F(TemplateScanTest, CopiesAreOpaqueBmpsOfTheTemplatesAndTheBarAdvancesPerRow) {
  AddTemplate("a.png", 30, 12, 0x102030);
  Bitmap marked = Template(40, 16, 0x00FF00);
  marked.SetTransparentColor(0x00FF00);
  WritePicture(fs::path(folders.ButtonsFolder) / "b.png", marked);
  AddTemplate("c.png", 50, 20, 0x405060);

  ScanAndCopy(tables);

  ASSERT_EQ(tables.TemplateCount, 3);
  for (int n = 0; n < 3; ++n) {
    const TemplateRow& row = tables.templateTable.Row(static_cast<std::size_t>(n));
    EXPECT_EQ(row.BmpPath, TemplateCopy(n));
    const Bitmap copy = ReadPicture(row.BmpPath);
    EXPECT_EQ(copy, ReadPicture(row.Path)) << row.Path;
    EXPECT_FALSE(copy.Transparent());
  }
  // The bar's maximum is TemplateCount minus one, so three rows give 2, and the position moves one
  // step per row from 0 to 2.
  EXPECT_EQ(ui.progressMaximum, 2);
  EXPECT_EQ(ui.progressPosition, 2);
  EXPECT_FALSE(ui.progressVisible);
  // Events are processed at least once per copied row, so three rows make at least three calls.
  EXPECT_GE(ui.processEventsCalls, 3);
}

// lean(0) keeps no decoded pictures, so the copies can only be right if the copy step decodes each
// file again.
TEST_F(TemplateScanTest, CopiesAreRightWhenTheScanKeptNoPictures) {
  // No budget for decoded pictures: the copy step reads each template itself.
  TemplateTables lean(0);
  AddTemplate("a.png", 30, 12, 0x102030);
  AddTemplate("b.png", 40, 16, 0x708090);
  ScanAndCopy(lean);
  ASSERT_EQ(lean.TemplateCount, 2);
  EXPECT_EQ(ReadPicture(TemplateCopy(0)), Template(30, 12, 0x102030));
  EXPECT_EQ(ReadPicture(TemplateCopy(1)), Template(40, 16, 0x708090));
}

TEST_F(TemplateScanTest, ACopyThatCannotBeWrittenIsReportedNotDropped) {
  AddTemplate("a.png", 30, 12);
  AddTemplate("b.png", 30, 12);
  tables.ScanTemplates(folders.ButtonsFolder);
  // Only this first write fails; the error text must contain the copy's path followed by the
  // system message.
  ArmWriteFault(1, WriteFaultAction::Fail, ENOSPC);  // the first copy's first write
  tables.MakeTemplateCopies(ui, texts, project.Loading, folders.TemplateCopiesFolder);
  DisarmWriteFaults();

  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_THAT(ui.errors[0], ::testing::HasSubstr(TemplateCopy(0) + "\": No space left on device"));
  EXPECT_FALSE(ui.progressVisible);
  tables.FilterTemplates(30, 12);
  // Both rows are 30x12, yet after the failed copy the filter may offer neither of them.
  EXPECT_EQ(tables.MatchCount(), 0);  // nothing offered without its copy
}

// Only 200x150 or smaller is offered: 201 wide, 151 tall, and 200x200 (50 too tall) each keep a
// row but get no copy and no size entry.
TEST_F(TemplateScanTest, TemplatesTooLargeToOfferStayInTheTableWithoutACopy) {
  AddTemplate("a.png", 200, 150);  // the largest size offered
  AddTemplate("b.png", 201, 20);
  AddTemplate("c.png", 40, 151);
  AddTemplate("d.png", 200, 200);  // the size held before any size is chosen
  ScanAndCopy(tables);

  EXPECT_EQ(tables.TemplateCount, 4);
  EXPECT_THAT(tables.sizeList.Items(), ElementsAre("200X150"));
  EXPECT_EQ(tables.templateTable.Row(1).Width, "201");
  EXPECT_EQ(tables.templateTable.Row(1).BmpPath, "");
  EXPECT_FALSE(fs::exists(TemplateCopy(1)));
  EXPECT_FALSE(fs::exists(TemplateCopy(3)));

  // Even a size equal to one of them matches nothing.
  tables.FilterTemplates(200, 200);
  EXPECT_EQ(tables.MatchCount(), 0);
  // With no match the row height falls back to its floor of 10; with the 200x150 match it is that
  // template's height.
  EXPECT_EQ(tables.PickerRowHeight, 10);
  tables.FilterTemplates(200, 150);
  ASSERT_EQ(tables.MatchCount(), 1);
  EXPECT_EQ(tables.PickerRowHeight, 150);
}

// An empty scan still hides the progress bar that was shown before it, and it shows one Warning
// with an Ok button.
TEST_F(TemplateScanTest, EmptyFolderWarnsUnlessAProjectIsBeingOpened) {
  ui.ShowProgress(0);  // the start-up window is still up
  ScanAndCopy(tables);
  EXPECT_EQ(tables.TemplateCount, 0);
  EXPECT_FALSE(ui.progressVisible);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.messages[0].text, "No Pics in Folder");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);

  ui.messages.clear();
  // While a project is loading, the same empty scan stays silent.
  project.Loading = true;
  ScanAndCopy(tables);
  EXPECT_TRUE(ui.messages.empty());

  // A folder that does not exist is just as empty.
  project.Loading = false;
  folders.ButtonsFolder = (root.path() / "missing").string();
  ScanAndCopy(tables);
  EXPECT_EQ(ui.messages.size(), 1u);
}

// The warning text is looked up under section "Messages", key "NoPicsinFolder", so an override
// replaces the built-in text.
TEST_F(TemplateScanTest, TheWarningComesFromTheTextsInForce) {
  texts.SetOverride("Messages", "NoPicsinFolder", "Keine Bilder");
  ScanAndCopy(tables);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Keine Bilder");
}

// A scan appends its sizes after the ones already listed and never removes them.
TEST_F(TemplateScanTest, TheScanAddsToTheSizeListButNeverEmptiesIt) {
  tables.sizeList.Add("1X1");
  AddTemplate("a.png", 20, 10);
  tables.ScanTemplates(folders.ButtonsFolder);
  EXPECT_THAT(tables.sizeList.Items(), ElementsAre("1X1", "20X10"));
}

// The filter reads rows 0 through TemplateCount inclusive; with TemplateCount 2 it also sees row
// 2, the slot a newly saved template is put in.
TEST_F(TemplateScanTest, TheFilterSeesTheRowAfterTheLastOne) {
  AddTemplate("a.png", 20, 10);
  AddTemplate("b.png", 30, 10);
  ScanAndCopy(tables);

  tables.FilterTemplates(20, 10);
  EXPECT_THAT(tables.sizeMatches, ElementsAre(SizeMatch{folders.ButtonsFolder + "/a.png", TemplateCopy(0)}));

  // A newly saved template goes into row TemplateCount before the filter runs.
  tables.templateTable.SetRow(2, {"/new.png", "20", "10", TemplateCopy(2)});
  tables.FilterTemplates(20, 10);
  EXPECT_THAT(tables.sizeMatches,
              ElementsAre(SizeMatch{folders.ButtonsFolder + "/a.png", TemplateCopy(0)},
                          SizeMatch{"/new.png", TemplateCopy(2)}));
  // The filter starts afresh each time.
  tables.FilterTemplates(30, 10);
  EXPECT_THAT(tables.sizeMatches, ElementsAre(SizeMatch{folders.ButtonsFolder + "/b.png", TemplateCopy(1)}));
}

// After the rescan TemplateCount is 1, so the filter reads rows 0 and 1; row 1 held b.png before,
// and it must no longer be offered.
TEST_F(TemplateScanTest, ARescanOfAShrunkFolderOffersNoLostTemplate) {
  AddTemplate("a.png", 20, 10);
  const std::string lost = AddTemplate("b.png", 20, 10);
  ScanAndCopy(tables);
  ASSERT_EQ(tables.TemplateCount, 2);

  fs::remove(lost);
  ScanAndCopy(tables);
  ASSERT_EQ(tables.TemplateCount, 1);
  tables.FilterTemplates(20, 10);
  EXPECT_THAT(tables.sizeMatches, ElementsAre(SizeMatch{folders.ButtonsFolder + "/a.png", TemplateCopy(0)}));
}

// PickerRowHeight is the greatest height among the matches, but at least 10: 6 gives 10, 40 gives
// 40, and no match gives 10.
TEST_F(TemplateScanTest, PickerRowHeightIsTheTallestMatchButAtLeastTen) {
  AddTemplate("a.png", 20, 6);
  AddTemplate("b.png", 20, 40);
  ScanAndCopy(tables);
  tables.FilterTemplates(20, 6);
  EXPECT_EQ(tables.PickerRowHeight, 10);
  tables.FilterTemplates(20, 40);
  EXPECT_EQ(tables.PickerRowHeight, 40);
  tables.FilterTemplates(99, 99);
  EXPECT_EQ(tables.MatchCount(), 0);
  EXPECT_EQ(tables.PickerRowHeight, 10);
}

}  // namespace
}  // namespace glintex
