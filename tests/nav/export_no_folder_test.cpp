// Arriving on the export sub-page before any HTML folder was chosen: the code
// box shows a hint to choose one and nothing pops up; a folder that was chosen
// and has gone still brings the warning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExportPageFixture.h"
#include "nav/ExportPage.h"
#include "nav/HtmlGenerator.h"

namespace glintex {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kHint = "Choose a folder for the HTML file to see its code here.";

TEST_F(ExportPageTest, WithNoFolderChosenTheCodeBoxHintsAndNothingPopsUp) {
  for (const ExportMarkup markup : {ExportMarkup::Classic, ExportMarkup::Modern}) {
    page.Markup = markup;
    page.ButtonsFolderName = "Proj_1";
    // Any message, name dialog or folder chooser would fail the fake user.
    Next();
    EXPECT_THAT(ui.messages, IsEmpty());
    EXPECT_THAT(page.codeLines, IsEmpty()) << "nothing to copy as code";
    EXPECT_EQ(page.CodeHint(), kHint);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_TRUE(Names(site).empty());
    nextRuns = 0;
  }
}

TEST_F(ExportPageTest, TheHintGoesOnceAFolderIsChosenAndTheWarningComesWhenItIsGone) {
  page.ButtonsFolderName = "Proj_1";
  Next();
  ASSERT_EQ(page.CodeHint(), kHint);

  ui.folderChoices.push_back(site.string());
  page.OnBrowseHtmlFolderClicked(Context());
  EXPECT_THAT(page.codeLines, Contains("function roll_Proj_1(name, filename)"));
  EXPECT_EQ(page.CodeHint(), "");
  EXPECT_EQ(Names(site / "Proj_1"), PicturesFor(2));
  EXPECT_THAT(ui.messages, IsEmpty());

  fs::remove_all(site);
  ui.modalHandlers["ButtonsFolderNameDialog"] = [](DialogModel& model) {
    static_cast<ButtonsFolderNameDialog&>(model).OnCancelClicked();
  };
  ui.folderChoices.push_back(std::nullopt);
  Next();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "HTML file location does not exist");
  EXPECT_THAT(page.codeLines, ElementsAre(std::string(kHtmlFolderMissingLine)));
  EXPECT_EQ(page.CodeHint(), "");
}

TEST_F(ExportPageTest, TheHintIsTheLanguagesText) {
  page.noFolderHint = "Choisissez un dossier pour le fichier HTML.";
  Next();
  EXPECT_EQ(page.CodeHint(), "Choisissez un dossier pour le fichier HTML.");
}

}  // namespace
}  // namespace glintex
