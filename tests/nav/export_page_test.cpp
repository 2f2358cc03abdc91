// The code form of the export sub-page driven as the user drives it: Next,
// the browse button, "Change", "HTML Folder" and "Copy To Clipboard".
#include "nav/ExportPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExportPageFixture.h"
#include "nav/HtmlGenerator.h"

namespace glintex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The user sees `seen` in the name box (if given), types `typed` and presses OK.
std::function<void(DialogModel&)> TypeAndOk(Ui& ui, std::string typed, std::string* seen = nullptr) {
  // The handler holds the Ui by reference, so that Ui must outlive every call of the handler.
  return [&ui, typed, seen](DialogModel& model) {
    auto& dialog = static_cast<ButtonsFolderNameDialog&>(model);
    // The box is read before OnShow and the typing, so `seen` holds the name the dialog was opened
    // with.
    if (seen) *seen = dialog.nameBox.Text();
    dialog.OnShow();
    dialog.nameBox.SetText(typed);
    // If the typed name is refused, OK leaves the dialog open and the handler returns anyway.
    dialog.OnOkClicked(ui);
  };
}

// Next runs twice; "run 2" in normal_1.png shows the folder holds the second rendering's pictures.
TEST_F(ExportPageTest, NextPlacesTheLatestPicturesInTheProjectsFolderBesideTheHtml) {
  page.htmlFileLocation = site.string();
  page.ButtonsFolderName = "Bar_1";
  // This picture has an export's own name, so Next may remove it; the sub-folder below must stay.
  Write(site / "Bar_1" / "normal_9.png", "stale");  // from a longer list
  Write(site / "Bar_1" / "keep" / "a.txt", "sub-folders stay");
  // This older rendering's picture must not reach Bar_1, because the rendered folder is emptied
  // before the copy.
  Write(RenderedPicturesFolder() / "normal_7.png", "from an older rendering");

  Next();
  Next();

  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(page.buttonsFolderNameBox, "Bar_1");
  EXPECT_EQ(page.codeLines.front(), "<script>");
  EXPECT_THAT(page.codeLines, ::testing::Contains("function roll_Bar_1(name, filename)"));
  std::set<std::string> expected = PicturesFor(2);
  expected.insert("keep");
  EXPECT_EQ(Names(site / "Bar_1"), expected);  // Koda was emptied; the stale picture, an export's own, went
  EXPECT_EQ(Read(site / "Bar_1" / "normal_1.png"), "normal 1 run 2");
  EXPECT_EQ(Read(site / "Bar_1" / "keep" / "a.txt"), "sub-folders stay");
}

// The order traced: warning, name dialog showing "Proj_1", the user types "Renamed", the chooser
// starts at HtmlStartFolder because "gone" does not exist, and Next runs again, so the pictures
// land in site/Renamed.
TEST_F(ExportPageTest, MissingFolderWarnsOffersTheNameThenBrowsesAndPlaces) {
  page.ButtonsFolderName = "Proj_1";
  page.htmlFileLocation = (root.path() / "gone").string();
  page.HtmlStartFolder = root.path().string();
  std::string seen;
  ui.modalHandlers["ButtonsFolderNameDialog"] = TypeAndOk(ui, "Renamed", &seen);
  ui.folderChoices.push_back(site.string());

  Next();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.messages[0].text, "HTML file location does not exist");
  EXPECT_EQ(seen, "Proj_1");
  EXPECT_THAT(ui.folderTitles, ElementsAre("Html File Location"));
  EXPECT_THAT(ui.folderStarts, ElementsAre(page.HtmlStartFolder));  // htmlFileLocation names no folder
  EXPECT_EQ(page.HtmlFolder, site.string());
  EXPECT_EQ(page.htmlFileLocation, site.string());
  // The navigation is shown once, after the second Next finds the folder.
  EXPECT_EQ(navigationShown, 1);
  EXPECT_EQ(nextRuns, 2);  // the browse step ran Next again
  EXPECT_EQ(page.ButtonsFolderName, "Renamed");
  EXPECT_EQ(page.buttonsFolderNameBox, "Renamed");
  EXPECT_EQ(Names(site), std::set<std::string>{"Renamed"});
  EXPECT_EQ(Names(site / "Renamed"), PicturesFor(2));
  EXPECT_THAT(page.codeLines, ::testing::Contains("function roll_Renamed(name, filename)"));
}

// With both the dialog and the chooser cancelled, the code box holds only the missing-folder line,
// the name stays, and no Next runs beyond the first.
TEST_F(ExportPageTest, CancellingDialogAndBrowserLeavesTheMissingLineAndTheOldName) {
  page.ButtonsFolderName = "Proj_1";
  page.htmlFileLocation = (root.path() / "gone").string();
  ui.modalHandlers["ButtonsFolderNameDialog"] = [](DialogModel& model) { static_cast<ButtonsFolderNameDialog&>(model).OnCancelClicked(); };
  ui.folderChoices.push_back(std::nullopt);

  Next();

  EXPECT_THAT(page.codeLines, ElementsAre(std::string(kHtmlFolderMissingLine)));
  EXPECT_EQ(page.ButtonsFolderName, "Proj_1");
  EXPECT_EQ(page.buttonsFolderNameBox, "Proj_1");
  EXPECT_EQ(navigationShown, 0);
  EXPECT_EQ(nextRuns, 1);
  EXPECT_TRUE(Names(RenderedPicturesFolder()).empty());  // RenderButtons renders nothing without a folder
  EXPECT_TRUE(Names(site).empty());
}

// The first browse starts at the box's existing folder; the second box names no folder, so it
// falls back to the start folder. Both are cancelled, so Next never runs and HtmlFolder stays
// empty.
TEST_F(ExportPageTest, BrowserStartsAtTheBoxFolderWhenItExistsElseAtTheProjectsStartFolder) {
  page.ButtonsFolderName = "Proj_1";
  page.HtmlStartFolder = "/project/start";
  ui.folderChoices = {std::nullopt, std::nullopt};
  page.htmlFileLocation = site.string();
  page.OnBrowseHtmlFolderClicked(Context());
  page.htmlFileLocation = (site / "no such folder").string();
  page.OnBrowseHtmlFolderClicked(Context());
  EXPECT_THAT(ui.folderStarts, ElementsAre(site.string(), "/project/start"));
  EXPECT_EQ(nextRuns, 0);
  EXPECT_TRUE(page.HtmlFolder.empty());
}

// With no name set, browsing draws a valid one, makes its folder with the two pictures, and shows
// it in the box.
TEST_F(ExportPageTest, BrowsingWithoutANameDrawsOneAndMakesItsFolder) {
  ui.folderChoices.push_back(site.string());
  page.OnBrowseHtmlFolderClicked(Context());
  EXPECT_TRUE(IsValidButtonsFolderName(page.ButtonsFolderName)) << page.ButtonsFolderName;
  EXPECT_EQ(Names(site / page.ButtonsFolderName), PicturesFor(2));
  EXPECT_EQ(page.buttonsFolderNameBox, page.ButtonsFolderName);
}

// Accepting an empty name clears both name and box and renders nothing; the next Next draws a
// fresh valid name before it renders, so its single render already uses that name.
TEST_F(ExportPageTest, AcceptingAnEmptyNameEmptiesTheBoxAndNextDrawsAFreshNameFirst) {
  page.htmlFileLocation = site.string();
  page.ButtonsFolderName = "Old_name";
  page.buttonsFolderNameBox = "Old_name";
  std::string seen;
  ui.modalHandlers["ButtonsFolderNameDialog"] = TypeAndOk(ui, "", &seen);

  page.OnChangeFolderNameClicked(Context());

  EXPECT_EQ(seen, "Old_name");
  EXPECT_EQ(page.ButtonsFolderName, "");
  EXPECT_EQ(page.buttonsFolderNameBox, "");
  EXPECT_TRUE(renders.empty());  // "Change" renders and copies nothing
  EXPECT_TRUE(Names(site).empty());

  Next();

  ASSERT_EQ(renders.size(), 1u);
  const std::string fresh = renders[0].buttonsFolderName;
  EXPECT_TRUE(IsValidButtonsFolderName(fresh)) << fresh;
  EXPECT_EQ(page.ButtonsFolderName, fresh);
  EXPECT_EQ(page.buttonsFolderNameBox, fresh);
  EXPECT_EQ(Names(site), std::set<std::string>{fresh});
  EXPECT_THAT(page.codeLines, ::testing::Contains("function roll_" + fresh + "(name, filename)"));
}

// With no name, the dialog opens with a freshly drawn one; Cancel discards it, so the name stays
// empty.
TEST_F(ExportPageTest, ChangeOffersAFreshNameWhenThereIsNoneAndCancelKeepsTheOld) {
  std::string seen;
  ui.modalHandlers["ButtonsFolderNameDialog"] = [&seen](DialogModel& model) {
    auto& dialog = static_cast<ButtonsFolderNameDialog&>(model);
    seen = dialog.nameBox.Text();
    dialog.OnCancelClicked();
  };
  page.OnChangeFolderNameClicked(Context());
  EXPECT_TRUE(IsValidButtonsFolderName(seen)) << seen;
  EXPECT_EQ(page.ButtonsFolderName, "");  // offered, not taken

  page.ButtonsFolderName = "Kept";
  page.OnChangeFolderNameClicked(Context());
  EXPECT_EQ(seen, "Kept");
  EXPECT_EQ(page.ButtonsFolderName, "Kept");
  EXPECT_EQ(page.buttonsFolderNameBox, "Kept");
}

// The refused OK must keep the dialog open, which the handler checks before Cancel closes it;
// exactly one warning results.
TEST_F(ExportPageTest, ChangeRefusesANameThatCouldReachAnotherFolder) {
  ui.modalHandlers["ButtonsFolderNameDialog"] = [this](DialogModel& model) {
    auto& dialog = static_cast<ButtonsFolderNameDialog&>(model);
    dialog.nameBox.SetText("../outside");
    dialog.OnOkClicked(ui);
    EXPECT_TRUE(dialog.IsOpen());
    dialog.OnCancelClicked();
  };
  page.ButtonsFolderName = "Kept";
  page.OnChangeFolderNameClicked(Context());
  EXPECT_EQ(page.ButtonsFolderName, "Kept");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The folder name may only hold letters, digits and underscores.");
}

// A name restored from a damaged project: never a path, always an error.
TEST_F(ExportPageTest, AnInvalidRestoredNameIsRefusedAndNeverUsedAsAPath) {
  // For each bad name, Next reports one error and leaves the code box empty; browsing to the
  // folder runs Next again for a second error, and no folder may appear anywhere under the root.
  const fs::path html = site / "html";
  for (const std::string bad : {"../outside", "..", "a/b", "/tmp", "x y", "q\"", "a\\b", "."}) {
    SCOPED_TRACE(bad);
    fs::create_directories(html);
    ui.errors.clear();
    page.ButtonsFolderName = bad;
    page.htmlFileLocation = html.string();
    Next();
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_THAT(ui.errors[0], HasSubstr("The buttons folder name \"" + bad + "\""));
    EXPECT_THAT(page.codeLines, IsEmpty());

    ui.folderChoices.push_back(html.string());
    page.OnBrowseHtmlFolderClicked(Context());  // makes no folder, and Next reports again
    EXPECT_EQ(ui.errors.size(), 2u);
    EXPECT_EQ(page.ButtonsFolderName, bad);

    EXPECT_EQ(Names(site), std::set<std::string>{"html"});
    EXPECT_TRUE(Names(html).empty());
    EXPECT_EQ(Names(root.path()), (std::set<std::string>{"prog", "site"}));
  }
}

// The first chooser is cancelled and changes nothing; the second picks site, draws a new name and
// makes its empty folder, but renders nothing, and the box keeps the old name. Both choosers start
// at HtmlFolder.
TEST_F(ExportPageTest, HtmlFolderAlwaysTakesANewNameAndMakesItsFolderWithoutCopying) {
  page.HtmlFolder = "/where/it/was";
  page.ButtonsFolderName = "Proj_1";
  page.buttonsFolderNameBox = "Proj_1";
  ui.folderChoices = {std::nullopt, site.string()};

  page.OnHtmlFolderClicked(Context());
  EXPECT_EQ(page.ButtonsFolderName, "Proj_1");

  page.OnHtmlFolderClicked(Context());
  EXPECT_THAT(ui.folderTitles, ElementsAre("Html File Location", "Html File Location"));
  EXPECT_THAT(ui.folderStarts, ElementsAre("/where/it/was", "/where/it/was"));
  EXPECT_EQ(page.HtmlFolder, site.string());
  EXPECT_EQ(page.htmlFileLocation, site.string());
  EXPECT_NE(page.ButtonsFolderName, "Proj_1");
  EXPECT_TRUE(IsValidButtonsFolderName(page.ButtonsFolderName));
  EXPECT_EQ(page.buttonsFolderNameBox, "Proj_1");  // until the next Next
  EXPECT_EQ(Names(site), std::set<std::string>{page.ButtonsFolderName});
  EXPECT_TRUE(Names(site / page.ButtonsFolderName).empty());
  EXPECT_TRUE(renders.empty());
  EXPECT_EQ(nextRuns, 0);
  EXPECT_TRUE(ui.errors.empty());
}

// The chosen folder does not exist, so the picture folder inside it cannot be made; the error
// names that drawn folder name.
TEST_F(ExportPageTest, HtmlFolderReportsAPictureFolderThatCannotBeMade) {
  ui.folderChoices.push_back((site / "vanished").string());
  page.OnHtmlFolderClicked(Context());
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_THAT(ui.errors[0], HasSubstr(page.ButtonsFolderName));
}

// With no lines the clipboard still gets text, the empty string; every line, blank or not, gets
// "\r\n", so three lines end in three pairs.
TEST_F(ExportPageTest, CopyToClipboardEndsEveryLineWithCrLf) {
  page.OnCopyToClipboardClicked(Context());
  ASSERT_TRUE(ui.clipboardText.has_value());
  EXPECT_EQ(*ui.clipboardText, "");

  page.codeLines = {"<script>", " ", ""};
  page.OnCopyToClipboardClicked(Context());
  EXPECT_EQ(*ui.clipboardText, "<script>\r\n \r\n\r\n");
}

}  // namespace
}  // namespace glintex
