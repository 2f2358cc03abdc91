// "Export to HTML" and the preview: complete pages with their picture folders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "ExportPageFixture.h"
#include "fakes/ScriptedRandomSource.h"
#include "nav/HtmlGenerator.h"

namespace glintex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The script's array name and the picture folder a page names.
struct PageNames {
  // Left empty when the page has no classic script declaring an array.
  std::string array;
  // Taken from the roll_ function, which the classic script names after its picture folder, as
  // roll_P4WD7RBX_2CN for folder P4WD7RBX_2CN.
  std::string folder;
};

// The export draws both names fresh, so tests read them back from the written page; each regex
// keeps only its first match.
PageNames NamesInPage(const std::string& page) {
  std::smatch m;
  PageNames names;
  if (std::regex_search(page, m, std::regex("var (\\w+) = new Array\\(\\);"))) names.array = m[1];
  if (std::regex_search(page, m, std::regex("function roll_(\\w+)\\("))) names.folder = m[1];
  return names;
}

class ExportToHtmlTest : public ExportPageTest {
 protected:
  // Every test starts with the project folder Proj_1 in both the stored name and its text box, so
  // tests can check that an export's own folder never replaces it. With exportSubPageShown false,
  // no Next runs after an export.
  ExportToHtmlTest() {
    page.ButtonsFolderName = "Proj_1";
    page.buttonsFolderNameBox = "Proj_1";
    exportSubPageShown = false;
  }
  // Exports to `file`, declining the offer to open the page.
  void ExportTo(const fs::path& file) {
    // The save dialog takes the path and the later question takes No, so no browser is opened.
    ui.saveChoices.push_back(file.string());
    ui.answers.push_back(Answer::No);
    page.OnExportToHtmlClicked(Context());
    // Clearing keeps an unused No from answering a later export's question within the same test.
    ui.answers.clear();  // a failed export asks nothing
  }
};

// The site already holds a user's page and an older export's picture folder. The export must add
// exactly one new folder with the two entries' pictures and change neither of those.
TEST_F(ExportToHtmlTest, WritesThePageAndASecondPictureFolderLeavingTheOlderOneAlone) {
  Write(site / "index.html", "the user's page");
  Write(site / "OLDPICS1_AAA" / "normal_0.png", "older picture");

  ExportTo(site / "bar.html");

  EXPECT_THAT(ui.saveTitles, ElementsAre("Export To HTML"));
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_TRUE(renders[0].fullPage);
  const std::string written = Read(site / "bar.html");
  const PageNames names = NamesInPage(written);
  // The drawn folder must pass the same name check that BuildHtmlLines enforces, and must differ
  // from both names already in use.
  EXPECT_TRUE(IsValidButtonsFolderName(names.folder)) << names.folder;
  EXPECT_NE(names.folder, "OLDPICS1_AAA");
  EXPECT_NE(names.folder, "Proj_1");
  // The site ends with exactly the two older items, the new page and its new folder.
  EXPECT_EQ(Names(site), (std::set<std::string>{"index.html", "bar.html", "OLDPICS1_AAA",
                                                names.folder}));
  EXPECT_EQ(Names(site / names.folder), PicturesFor(2));
  EXPECT_EQ(Names(site / "OLDPICS1_AAA"), std::set<std::string>{"normal_0.png"});
  EXPECT_EQ(Read(site / "OLDPICS1_AAA" / "normal_0.png"), "older picture");
  EXPECT_EQ(Read(site / "index.html"), "the user's page");

  // The project's name survives the export's own name.
  EXPECT_EQ(page.ButtonsFolderName, "Proj_1");
  EXPECT_EQ(page.buttonsFolderNameBox, "Proj_1");
  // The page returns to the code form with no generated code, just as before the export.
  EXPECT_FALSE(page.FullPageMode);
  EXPECT_THAT(page.codeLines, IsEmpty());
  EXPECT_EQ(nextRuns, 0);  // not on the export sub-page
  EXPECT_TRUE(ui.errors.empty());
}

// The page form gets CRLF after every line, the last included, and the loop fails on any lone LF
// or lone CR, reporting its index.
TEST_F(ExportToHtmlTest, ThePageIsThePageFormWithCrLfAfterEveryLine) {
  entries = 1;
  ExportTo(site / "bar.html");
  const std::string written = Read(site / "bar.html");
  const PageNames names = NamesInPage(written);

  const std::string head =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n";
  EXPECT_EQ(written.substr(0, head.size()), head);
  const std::string tail = "</TABLE>\r\n</body>\r\n</html>\r\n";
  ASSERT_GE(written.size(), tail.size());
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\n') {
      EXPECT_TRUE(i > 0 && written[i - 1] == '\r') << "LF without CR at " << i;
    } else if (written[i] == '\r') {
      EXPECT_TRUE(i + 1 < written.size() && written[i + 1] == '\n') << "CR without LF at " << i;
    }
  }

  // The expected page is rebuilt from the same input, using the names read back from the file, so
  // the whole file must equal the generator's page form joined with CRLF.
  HtmlCodeInput expected = Input();
  expected.FullPageMode = true;
  expected.ButtonsFolderName = names.folder;
  EXPECT_EQ(written, JoinLinesCrLf(BuildHtmlLines(expected, names.array)));
}

TEST_F(ExportToHtmlTest, OlderRenderedPicturesAreCopiedButThePageNamesOnlyTheCurrentEntries) {
  entries = 5;
  page.htmlFileLocation = site.string();
  // Renders five entries for the code form first; the fake pictures record run 1.
  Render();  // a list of five was rendered for the code form
  entries = 3;
  ExportTo(site / "bar.html");

  const std::string written = Read(site / "bar.html");
  const PageNames names = NamesInPage(written);
  // The folder holds all five entries' pictures: the code form's older ones are copied in, and the
  // three current ones are rendered again in run 2.
  EXPECT_EQ(Names(site / names.folder), PicturesFor(5));
  EXPECT_EQ(Read(site / names.folder / "normal_4.png"), "normal 4 run 1");
  EXPECT_EQ(Read(site / names.folder / "normal_2.png"), "normal 2 run 2");
  EXPECT_THAT(written, HasSubstr(names.folder + "/over_2.png"));
  // The page names only the three current entries, so the copied fourth and fifth pictures are
  // never referenced.
  EXPECT_THAT(written, Not(HasSubstr("normal_3.png")));
  EXPECT_THAT(written, Not(HasSubstr("over_3.png")));
}

TEST_F(ExportToHtmlTest, ANewPictureFolderNeverReusesAFolderThatIsAlreadyThere) {
  // The draws repeat an older export's name first (as a repeated seed does).
  std::vector<std::uint32_t> draws = DrawsFor("OLDPICS1_AAA");
  // Appends the draws for the folder name and then the array name, the order the assertions expect
  // them to be used.
  for (const std::string name : {"NEWPICS1_BBB", "ARRAYNAM_CCC"}) {
    const auto more = DrawsFor(name);
    draws.insert(draws.end(), more.begin(), more.end());
  }
  // Replaces the fixture's random source, so every name the export draws is scripted.
  random = std::make_unique<ScriptedRandomSource>(draws);
  Write(site / "OLDPICS1_AAA" / "normal_0.png", "older picture");

  ExportTo(site / "bar.html");

  // The first drawn name matches an existing folder, so the export must draw again for its folder
  // and then for its array, and leave the old folder's picture as it was.
  EXPECT_EQ(Read(site / "OLDPICS1_AAA" / "normal_0.png"), "older picture");
  EXPECT_EQ(Names(site / "OLDPICS1_AAA"), std::set<std::string>{"normal_0.png"});
  EXPECT_EQ(Names(site / "NEWPICS1_BBB"), PicturesFor(2));
  const PageNames names = NamesInPage(Read(site / "bar.html"));
  EXPECT_EQ(names.folder, "NEWPICS1_BBB");
  EXPECT_EQ(names.array, "ARRAYNAM_CCC");
}

TEST_F(ExportToHtmlTest, OnTheExportSubPageNextRegeneratesTheCodeFormForTheProject) {
  // After exporting elsewhere, Next runs once on the sub-page. It makes a second render in the
  // code form for Proj_1 and places its pictures under htmlFileLocation, not beside
  // elsewhere.html.
  exportSubPageShown = true;
  page.htmlFileLocation = site.string();
  ExportTo(root.path() / "elsewhere.html");

  EXPECT_EQ(nextRuns, 1);
  ASSERT_EQ(renders.size(), 2u);
  EXPECT_FALSE(renders[1].fullPage);
  EXPECT_EQ(renders[1].buttonsFolderName, "Proj_1");
  EXPECT_THAT(page.codeLines, ::testing::Contains("function roll_Proj_1(name, filename)"));
  EXPECT_EQ(Names(site / "Proj_1"), PicturesFor(2));
}

TEST_F(ExportToHtmlTest, CancellingTheSaveDialogDoesNothing) {
  // A nullopt choice is the cancelled dialog: nothing renders, the name stays, and the site stays
  // empty.
  ui.saveChoices.push_back(std::nullopt);
  page.OnExportToHtmlClicked(Context());
  EXPECT_TRUE(renders.empty());
  EXPECT_EQ(page.ButtonsFolderName, "Proj_1");
  EXPECT_TRUE(Names(site).empty());
}

TEST_F(ExportToHtmlTest, AFailedStepIsReportedAndTheProjectsNameAndCodeModeComeBack) {
  exportSubPageShown = true;
  page.htmlFileLocation = site.string();
  // The first export fails because the target folder does not exist. The second fails in the
  // renderer, and each failure adds one error.
  ExportTo(root.path() / "no such folder" / "bar.html");
  renderFails = true;
  ExportTo(site / "bar.html");

  ASSERT_EQ(ui.errors.size(), 2u);
  EXPECT_THAT(ui.errors[0], HasSubstr("bar.html"));
  EXPECT_THAT(ui.errors[1], HasSubstr("cannot write a picture"));
  EXPECT_FALSE(page.FullPageMode);
  EXPECT_EQ(page.ButtonsFolderName, "Proj_1");
  EXPECT_THAT(page.codeLines, IsEmpty());
  EXPECT_EQ(nextRuns, 0);
  EXPECT_TRUE(Names(site).empty());
  // A failed export leaves no folder of its own behind, not even the missing parent.
  EXPECT_FALSE(fs::exists(root.path() / "no such folder"));
}

TEST_F(ExportToHtmlTest, PreviewWritesAFreshPreviewAndOpensItInTheBrowser) {
  const fs::path preview = folders.PreviewFolder;
  // The older preview page and pictures must go: only preview.html and the fixed glintexs folder
  // remain.
  Write(preview / "old.html", "an older preview");
  Write(preview / "glintexs" / "normal_7.png", "older picture");
  entries = 1;

  page.OnPreviewClicked(Context());

  ASSERT_EQ(renders.size(), 1u);
  EXPECT_TRUE(renders[0].fullPage);
  EXPECT_EQ(Names(preview), (std::set<std::string>{"preview.html", "glintexs"}));
  EXPECT_EQ(Names(preview / "glintexs"), PicturesFor(1));
  const std::string written = Read(preview / "preview.html");
  EXPECT_EQ(NamesInPage(written).folder, "glintexs");
  EXPECT_THAT(written, HasSubstr("<BODY bgcolor=\"#FFFFFF\">\r\n"));
  EXPECT_THAT(ui.browserOpened, ElementsAre((preview / "preview.html").string()));
  EXPECT_FALSE(page.FullPageMode);
  EXPECT_THAT(page.codeLines, IsEmpty());
  EXPECT_EQ(page.ButtonsFolderName, "glintexs");  // the next Next uses it
  EXPECT_EQ(page.buttonsFolderNameBox, "Proj_1");
}

TEST_F(ExportToHtmlTest, AFailedPreviewIsReportedAndNotOpened) {
  renderFails = true;
  page.OnPreviewClicked(Context());
  EXPECT_EQ(ui.errors.size(), 1u);
  EXPECT_TRUE(ui.browserOpened.empty());
  EXPECT_FALSE(page.FullPageMode);
}

TEST_F(ExportToHtmlTest, APreviewWithoutABrowserSaysWhereThePageIs) {
  // When the browser does not start, a warning names the preview's path, and the file still
  // exists.
  ui.browserStarts = false;
  page.OnPreviewClicked(Context());
  const fs::path file = fs::path(folders.PreviewFolder) / "preview.html";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.messages[0].text,
            "The web browser could not be started. The preview page is " + file.string());
  EXPECT_TRUE(fs::exists(file));
}

// A finished export says what it wrote and where, and offers to open the
// page: Yes opens it, and a browser that does not start says where it is.
TEST_F(ExportToHtmlTest, AnExportSaysWhatItWroteAndOffersToOpenThePage) {
  // Each case gives the answer, whether the browser starts, and the expected count of opened pages
  // and of messages.
  struct Case {
    Answer answer;
    bool browserStarts;
    std::size_t opened;
    std::size_t messages;
  };
  // No opens nothing and Yes opens bar.html. Yes with a browser that does not start adds a second
  // message giving the page's path.
  for (const Case c : {Case{Answer::No, true, 0, 1}, Case{Answer::Yes, true, 1, 1},
                       Case{Answer::Yes, false, 1, 2}}) {
    ui.messages.clear();
    ui.browserOpened.clear();
    ui.browserStarts = c.browserStarts;
    std::string notice;
    ExportContext context = Context();
    context.showNotice = [&](const std::string& text) { notice = text; };
    ui.saveChoices.push_back((site / "bar.html").string());
    ui.answers.push_back(c.answer);
    page.OnExportToHtmlClicked(context);

    // Two entries give four pictures, a normal and an over picture each, so the report counts 4.
    const std::string report = "Exported bar.html and 4 pictures to " + site.string();
    EXPECT_EQ(page.exportReport, report);
    EXPECT_EQ(notice, report);
    ASSERT_EQ(ui.messages.size(), c.messages);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(ui.messages[0].text, report + "\n\nOpen the page in the web browser?");
    EXPECT_EQ(ui.browserOpened.size(), c.opened);
    if (c.opened == 1) EXPECT_EQ(ui.browserOpened[0], (site / "bar.html").string());
    if (c.messages == 2) {
      EXPECT_EQ(ui.messages[1].text, "The web browser could not be started. The page is " +
                                         (site / "bar.html").string());
    }
  }
  // A failed export reports no success.
  renderFails = true;
  ExportTo(site / "bar.html");
  // The loop left a report, so the failed export must clear it.
  EXPECT_EQ(page.exportReport, "");
}

// The page declares the project's page language, or that of the program's
// texts; a text that is no language tag is refused and changes nothing.
TEST_F(ExportToHtmlTest, ThePageDeclaresThePageLanguage) {
  // Only the modern markup writes <html lang>, so the test uses it.
  page.Markup = ExportMarkup::Modern;
  int changes = 0;
  ExportContext context = Context();
  context.markProjectChanged = [&changes] { ++changes; };
  // Exports, then returns the lang attribute's value, or "?" when the page has none.
  const auto exportedLang = [&] {
    ExportTo(site / "bar.html");
    std::smatch m;
    const std::string written = Read(site / "bar.html");
    return std::regex_search(written, m, std::regex("<html lang=\"([^\"]*)\">")) ? m[1].str()
                                                                              : std::string("?");
  };
  EXPECT_EQ(exportedLang(), "en");
  // The locale fr_CA becomes the tag fr-CA, the underscore turned into a hyphen.
  texts.SetOverride("Language2", "Locale", "fr_CA");
  EXPECT_EQ(ExportPage::DefaultPageLanguage(texts), "fr-CA");
  EXPECT_EQ(exportedLang(), "fr-CA");

  struct Case {
    const char* typed;
    const char* kept;
    int changes;
    bool warned;
  };
  // Each case gives the typed text, the PageLanguage kept, the running count of change marks, and
  // whether one warning shows. Spaces are trimmed. A quote break-out or an underscore tag is
  // refused and keeps de. Empty clears it and is the second change.
  const Case cases[] = {{" de ", "de", 1, false},
                        {"de", "de", 1, false},  // no change: not marked again
                        {"de\"><b>", "de", 1, true},
                        {"pt_BR", "de", 1, true},
                        {"", "", 2, false}};
  page.PageLanguage = "";
  // A language typed through the handler replaces the default in the export.
  page.OnPageLanguageChange("pt-BR", context);
  EXPECT_EQ(exportedLang(), "pt-BR");
  changes = 0;
  page.PageLanguage = "";
  for (const Case& c : cases) {
    ui.messages.clear();
    page.OnPageLanguageChange(c.typed, context);
    EXPECT_EQ(page.PageLanguage, c.kept) << c.typed;
    EXPECT_EQ(changes, c.changes) << c.typed;
    EXPECT_EQ(ui.messages.size(), c.warned ? 1u : 0u) << c.typed;
  }
  // With the language cleared, the export falls back to the program texts' fr-CA.
  EXPECT_EQ(exportedLang(), "fr-CA");
}

TEST_F(ExportToHtmlTest, EveryWayOutWritesTheModernMarkupWithItsStyleSheet) {
  page.Markup = ExportMarkup::Modern;
  ExportTo(site / "bar.html");
  std::smatch m;
  const std::string written = Read(site / "bar.html");
  // The nav class carries the drawn folder name, which is then used to find the style sheet.
  ASSERT_TRUE(std::regex_search(written, m, std::regex(R"~(<nav class="glintex-(\w+)">)~")));
  const std::string folder = m[1];
  EXPECT_THAT(written, HasSubstr("href=\"" + folder + "/glintex.css\""));
  EXPECT_THAT(written, Not(HasSubstr("<script")));
  std::set<std::string> expected = PicturesFor(2);
  expected.insert("glintex.css");
  EXPECT_EQ(Names(site / folder), expected);
  EXPECT_THAT(Read(site / folder / "glintex.css"), HasSubstr(".glintex-" + folder + " ul {"));

  // The preview and the code form follow the same choice.
  page.OnPreviewClicked(Context());
  const fs::path preview = folders.PreviewFolder;
  // The preview uses the fixed glintexs folder for its class and its sheet.
  EXPECT_THAT(Read(preview / "preview.html"), HasSubstr("<nav class=\"glintex-glintexs\">"));
  EXPECT_THAT(Read(preview / "glintexs" / "glintex.css"), HasSubstr(".glintex-glintexs ul {"));

  page.htmlFileLocation = site.string();
  page.ButtonsFolderName = "Proj_1";
  // Next in the code form puts the style-sheet link first and writes glintex.css into site/Proj_1.
  Next();
  ASSERT_FALSE(page.codeLines.empty());
  EXPECT_EQ(page.codeLines.front(), "<link rel=\"stylesheet\" href=\"Proj_1/glintex.css\">");
  EXPECT_TRUE(fs::exists(site / "Proj_1" / "glintex.css"));
}

TEST_F(ExportToHtmlTest, ClassicExportsCarryNoStyleSheetLeftFromAModernOne) {
  // A classic export after a modern one draws a new folder that holds only the pictures.
  page.Markup = ExportMarkup::Modern;
  ExportTo(site / "modern.html");
  page.Markup = ExportMarkup::Classic;
  ExportTo(site / "classic.html");
  const std::string folder = NamesInPage(Read(site / "classic.html")).folder;
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(Names(site / folder), PicturesFor(2));
}

TEST_F(ExportToHtmlTest, ChangingTheMarkupOnTheExportSubPageRegeneratesAndPlaces) {
  exportSubPageShown = true;
  page.htmlFileLocation = site.string();
  Next();
  // The classic code form starts with <script>.
  ASSERT_EQ(page.codeLines.front(), "<script>");
  // On the sub-page, a markup change regenerates the code lines at once and writes the sheet into
  // the project folder.
  page.OnMarkupChange(ExportMarkup::Modern, Context());
  EXPECT_EQ(page.Markup, ExportMarkup::Modern);
  EXPECT_EQ(page.codeLines.front(), "<link rel=\"stylesheet\" href=\"Proj_1/glintex.css\">");
  EXPECT_TRUE(fs::exists(site / "Proj_1" / "glintex.css"));
  page.OnMarkupChange(ExportMarkup::Classic, Context());
  EXPECT_EQ(page.codeLines.front(), "<script>");

  // Away from the export sub-page, or without an HTML folder, only the
  // choice changes: no warning, no dialog.
  exportSubPageShown = false;
  // Counts the renders so far, so the next change can be shown to render nothing.
  const std::size_t rendered = renders.size();
  page.OnMarkupChange(ExportMarkup::Modern, Context());
  EXPECT_EQ(renders.size(), rendered);
  exportSubPageShown = true;
  // The HTML folder does not exist here.
  page.htmlFileLocation = (root.path() / "gone").string();
  page.OnMarkupChange(ExportMarkup::Classic, Context());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.modalShown.empty());
}

}  // namespace
}  // namespace glintex
