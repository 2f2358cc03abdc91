/*
 * Checks the modern markup. BuildModernLines writes a style-sheet link and a nav holding a ul, one
 * li per entry, with the normal and mouse-over pictures stacked inside a link or, when there is no
 * URL, inside a span; the page form wraps this in an HTML5 document. BuildModernStyleSheet writes
 * the matching glintex.css: every rule is scoped to the .glintex-<folder> class, and the sheet
 * lays out a flex row or column, swaps pictures on hover and focus, positions picture sheets, and
 * adds drop-down rules only when an entry has sub-entries. The tests also require the output to
 * carry no script, no inline style and no event attribute. Further tests cover alternate text,
 * denser pictures, the current page, and how the classic table places sub-entries.
 */
#include "nav/ModernMarkup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "fakes/ScriptedRandomSource.h"
#include "nav/HtmlGenerator.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace glintex {
namespace {

using Lines = std::vector<std::string>;

// Two entries, the second without URL, target and alternate text.
HtmlCodeInput TwoEntries(bool vertical) {
  // The same two entries as the classic worked example, here in the modern markup. PageColor
  // 0x00336699 comes out as #996633.
  HtmlCodeInput in;
  in.Entries = {{"Home", "index.html", "_self", "Home page"}, {"Blank", "", "", ""}};
  in.Horizontal = !vertical;
  in.Vertical = vertical;
  in.Space = 4;
  in.PictureWidth = 100;
  in.PictureHeight = 25;
  in.ButtonsFolderName = "P4WD7RBX_2CN";
  in.PageColor = 0x00336699;
  in.Markup = ExportMarkup::Modern;
  return in;
}

// An entry with a URL wraps both pictures in <a>, one without a URL in <span>. Every over picture
// has an empty alt. Blank's alt comes from its caption because its Alt is empty.
const Lines kItems = {
    R"(<li><a href="index.html" target="_self"><img src="P4WD7RBX_2CN/normal_0.png" alt="Home page" width="100" height="25"><img src="P4WD7RBX_2CN/over_0.png" alt="" width="100" height="25"></a></li>)",
    R"(<li><span><img src="P4WD7RBX_2CN/normal_1.png" alt="Blank" width="100" height="25"><img src="P4WD7RBX_2CN/over_1.png" alt="" width="100" height="25"></span></li>)",
};

// The code form is only the link line and the nav frame around the items; the page colour and the
// layout live in the sheet.
TEST(ModernMarkupTest, HorizontalCodeFormIsTheLinkAndTheNav) {
  Lines expected = {R"(<link rel="stylesheet" href="P4WD7RBX_2CN/glintex.css">)",
                    R"(<nav class="glintex-P4WD7RBX_2CN">)", "<ul>"};
  expected.insert(expected.end(), kItems.begin(), kItems.end());
  expected.insert(expected.end(), {"</ul>", "</nav>"});
  EXPECT_THAT(BuildModernLines(TwoEntries(false)), ElementsAreArray(expected));
}

// The page colour reaches the page through the body class glintex-<folder>-page rather than an
// inline style. A main element with the title heading follows the nav.
TEST(ModernMarkupTest, VerticalPageFormIsAValidHtml5Page) {
  HtmlCodeInput in = TwoEntries(true);
  in.FullPageMode = true;
  in.Maker = "https://example.org/";
  Lines expected = {
      "<!DOCTYPE html>",
      R"(<html lang="en">)",
      "<head>",
      R"(<meta charset="utf-8">)",
      R"(<meta name="viewport" content="width=device-width, initial-scale=1">)",
      "<title>Untitled Page</title>",
      R"(<meta name="generator" content="Glintex V 1.0 - https://example.org/">)",
      R"(<link rel="stylesheet" href="P4WD7RBX_2CN/glintex.css">)",
      "</head>",
      R"(<body class="glintex-P4WD7RBX_2CN-page">)",
      R"(<nav class="glintex-P4WD7RBX_2CN">)",
      "<ul>"};
  expected.insert(expected.end(), kItems.begin(), kItems.end());
  expected.insert(expected.end(), {"</ul>", "</nav>", "<main>", "<h1>Untitled Page</h1>",
                                   "</main>", "</body>", "</html>"});
  EXPECT_THAT(BuildModernLines(in), ElementsAreArray(expected));
}

// With picture sheets each item is its sheet's place, named by text that
// only screen readers show; hover, focus and the current page move the
// background to the mouse-over picture beside it; every density is offered.
TEST(ModernMarkupTest, SheetItemsCarryTheirNameAndMoveTheBackgroundOnHover) {
  // With a picture sheet, each item's class bN selects its place in one shared image, so no img
  // elements are written.
  HtmlCodeInput in = TwoEntries(false);
  in.Pictures = PictureLayout::Sheet;
  in.Encoding = PictureEncoding::Webp;
  in.Densities = {1, 2};
  in.Entries[1].Caption = "R&D <lab>";
  in.CurrentEntry = 0;
  const Lines lines = BuildModernLines(in);
  EXPECT_THAT(lines, ::testing::Contains(
                         R"(<li><a href="index.html" target="_self" class="b0" aria-current="page"><span>Home page</span></a></li>)"));
  // In element text the caption's & < > become entities, unlike attribute values, where only
  // quotes are escaped.
  EXPECT_THAT(lines, ::testing::Contains(R"(<li><span class="b1"><span>R&amp;D &lt;lab&gt;</span></span></li>)"));
  for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr("<img")));

  const std::string css = BuildModernStyleSheet(in);
  // Worked numbers: 2 entries × 2 pictures × 100 pixels make the sheet 400 × 25. b1's normal
  // picture starts at 1 × 2 × 100 = 200, hence -200px, and its over picture sits just right of it
  // at -300px.
  for (const char* part : {
           ".glintex-P4WD7RBX_2CN .b0,\r\n.glintex-P4WD7RBX_2CN .b1 {\r\n"
           "  background-image: url(\"sheet_0.webp\");\r\n"
           "  background-image: image-set(url(\"sheet_0.webp\") 1x, url(\"sheet_0@2x.webp\") 2x);\r\n"
           "  background-size: 400px 25px;\r\n}",
           ".glintex-P4WD7RBX_2CN .b1 {\r\n  background-position: -200px 0;\r\n}",
           ".glintex-P4WD7RBX_2CN .b1:hover,\r\n.glintex-P4WD7RBX_2CN .b1:focus-visible,\r\n"
           ".glintex-P4WD7RBX_2CN .b1[aria-current] {\r\n  background-position: -300px 0;\r\n}",
           "@media (forced-colors: active)"}) {
    EXPECT_THAT(css, HasSubstr(part));
  }
  // Files stay the default.
  EXPECT_THAT(BuildModernStyleSheet(TwoEntries(false)), Not(HasSubstr("sheet_")));
}

TEST(ModernMarkupTest, ThePageDeclaresItsLanguage) {
  HtmlCodeInput in = TwoEntries(false);
  in.FullPageMode = true;
  in.Language = "de-CH";
  const Lines lines = BuildModernLines(in);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines[1], R"(<html lang="de-CH">)");
}

TEST(ModernMarkupTest, NoScriptNoInlineStyleNoEventHandlers) {
  // Both forms are checked with a fourth entry whose URL and alt look like script. The regex
  // catches any attribute starting with on that follows whitespace.
  for (const bool page : {false, true}) {
    HtmlCodeInput in = TwoEntries(false);
    in.FullPageMode = page;
    in.Entries.push_back({"On", "javascript:x", "", "onmouseover"});  // texts are only values
    for (const std::string& line : BuildModernLines(in)) {
      EXPECT_THAT(line, Not(HasSubstr("<script")));
      EXPECT_THAT(line, Not(HasSubstr("style=")));
      EXPECT_THAT(line, Not(HasSubstr("<style")));
      EXPECT_FALSE(std::regex_search(line, std::regex(R"(\son[a-z]+\s*=)"))) << line;
    }
  }
}

TEST(ModernMarkupTest, AlternateTextAndEscaping) {
  // The alt is Alt if set, else Caption, else the URL for a link, else empty for a purely
  // decorative button.
  HtmlCodeInput in = TwoEntries(false);
  in.Entries = {
      {"Caf\xC3\xA9", "a.html?x=\"1\"&y=2", "_blank", "Say \"hi\""},  // Alt wins, escaped
      {"Caption \"only\"", "b.html", "", ""},                         // Caption stands in
      {"", "https://c.example/", "", ""},                              // a link keeps a name
      {"", "", "", ""},                                                // decoration only
  };
  const Lines lines = BuildModernLines(in);
  // Four items plus five frame lines make nine.
  ASSERT_EQ(lines.size(), 9u);
  // The quotes in the URL become &quot; while & is kept as typed.
  EXPECT_THAT(lines[3], HasSubstr(R"(<a href="a.html?x=&quot;1&quot;&y=2" target="_blank">)"));
  EXPECT_THAT(lines[3], HasSubstr(R"(alt="Say &quot;hi&quot;")"));
  EXPECT_THAT(lines[4], HasSubstr(R"(alt="Caption &quot;only&quot;")"));
  EXPECT_THAT(lines[5], HasSubstr(R"(normal_2.png" alt="https://c.example/")"));
  EXPECT_THAT(lines[6], HasSubstr(R"(<li><span><img src="P4WD7RBX_2CN/normal_3.png" alt="")"));
  in.Entries = {{"Caf\xC3\xA9", "", "", ""}};
  EXPECT_THAT(BuildModernLines(in)[3], HasSubstr(R"(alt="Caf&#233;")"));
  // Every mouse-over picture is silent to a screen reader.
  for (const std::string& line : lines) {
    if (!line.starts_with("<li>")) continue;
    EXPECT_THAT(line, HasSubstr(R"(over_)")) << line;
    EXPECT_THAT(line, HasSubstr(R"(.png" alt="" width)")) << line;
  }
}

// Without an orientation the list is empty, but the link and the nav frame stay.
TEST(ModernMarkupTest, NeitherOrientationGivesAnEmptyList) {
  HtmlCodeInput in = TwoEntries(false);
  in.Horizontal = false;
  EXPECT_THAT(BuildModernLines(in),
              ElementsAreArray(Lines{R"(<link rel="stylesheet" href="P4WD7RBX_2CN/glintex.css">)",
                                     R"(<nav class="glintex-P4WD7RBX_2CN">)", "<ul>", "</ul>",
                                     "</nav>"}));
}

TEST(ModernMarkupTest, StyleSheetLaysOutTheBarAndSwapsOnHoverAndFocus) {
  // The same input as a row and as a column; the column differs in direction, margin and wrapping.
  const std::string row = BuildModernStyleSheet(TwoEntries(false));
  const std::string column = BuildModernStyleSheet(TwoEntries(true));
  EXPECT_THAT(row, HasSubstr(".glintex-P4WD7RBX_2CN ul {\r\n  display: flex;\r\n"
                             "  flex-direction: row;\r\n"));
  EXPECT_THAT(row, HasSubstr(".glintex-P4WD7RBX_2CN li {\r\n  flex: none;\r\n"
                             "  margin: 0 4px 0 0;\r\n"));
  EXPECT_THAT(column, HasSubstr("  flex-direction: column;\r\n"));
  EXPECT_THAT(column, HasSubstr("  margin: 0 0 4px 0;\r\n"));
  EXPECT_THAT(row, HasSubstr("  width: 100px;\r\n  height: 25px;\r\n"));
  EXPECT_THAT(row, HasSubstr(".glintex-P4WD7RBX_2CN li > :hover > img + img,\r\n"
                             ".glintex-P4WD7RBX_2CN a:focus-visible > img + img,\r\n"
                             ".glintex-P4WD7RBX_2CN li > [aria-current=\"page\"] > img + img {\r\n"
                             "  opacity: 1;\r\n}"));
  // A row wraps on a narrow screen, its rows as far apart as its buttons; a
  // column never wraps.
  EXPECT_THAT(row, HasSubstr("  flex-wrap: wrap;\r\n  row-gap: 4px;\r\n"));
  EXPECT_THAT(column, HasSubstr("  flex-wrap: nowrap;\r\n"));
  EXPECT_THAT(row, HasSubstr("body.glintex-P4WD7RBX_2CN-page {\r\n"
                             "  background-color: #996633;\r\n}"));
  // Every rule is scoped to this bar (the page colour to its own page).
  std::size_t pos = 0;
  // Each " {\r\n" ends a rule's selector, which runs back to the previous CRLF, and each such
  // selector must name this bar's class.
  while ((pos = row.find(" {\r\n", pos)) != std::string::npos) {
    const std::size_t start = row.rfind("\r\n", pos) + 2;
    EXPECT_THAT(row.substr(start, pos - start), HasSubstr("glintex-P4WD7RBX_2CN")) << pos;
    ++pos;
  }
}

// The 1x picture is the src; every other density becomes a srcset candidate named with @Nx.
TEST(ModernMarkupTest, DenserPicturesInSrcsetAndTheCurrentPageMarked) {
  HtmlCodeInput in = TwoEntries(false);
  in.Densities = {1, 2, 3};
  in.CurrentEntry = 0;
  const Lines lines = BuildModernLines(in);
  // Two items plus five frame lines make seven.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3],
            R"(<li><a href="index.html" target="_self" aria-current="page">)"
            R"(<img src="P4WD7RBX_2CN/normal_0.png" srcset="P4WD7RBX_2CN/normal_0@2x.png 2x, P4WD7RBX_2CN/normal_0@3x.png 3x" alt="Home page" width="100" height="25">)"
            R"(<img src="P4WD7RBX_2CN/over_0.png" srcset="P4WD7RBX_2CN/over_0@2x.png 2x, P4WD7RBX_2CN/over_0@3x.png 3x" alt="" width="100" height="25"></a></li>)");
  // Only 3x: one candidate; the entry without a link can be current too.
  in.Densities = {1, 3};
  in.CurrentEntry = 1;
  const Lines second = BuildModernLines(in);
  EXPECT_THAT(second[3], Not(HasSubstr("aria-current")));
  EXPECT_THAT(second[4], HasSubstr(R"(<span aria-current="page"><img src="P4WD7RBX_2CN/normal_1.png" srcset="P4WD7RBX_2CN/normal_1@3x.png 3x" alt="Blank")"));
  // 1x only: no srcset at all, as before.
  in.Densities = {1};
  EXPECT_THAT(BuildModernLines(in)[3], Not(HasSubstr("srcset")));
}

// No draws are scripted. The code form with a missing HTML folder still yields the single
// missing-folder line, while the page form needs no folder and starts with the HTML5 doctype.
TEST(ModernMarkupTest, BuildHtmlCodeFollowsTheMarkupAndKeepsTheMissingFolderLine) {
  HtmlCodeInput in = TwoEntries(false);
  in.HtmlFileLocation = "/no/such/folder/at/all";
  ScriptedRandomSource random({});
  EXPECT_THAT(BuildHtmlCode(in, random, "/no/buttons"),
              ElementsAreArray(Lines{std::string(kHtmlFolderMissingLine)}));
  in.FullPageMode = true;
  EXPECT_EQ(BuildHtmlCode(in, random, "/no/buttons").front(), "<!DOCTYPE html>");
  in.ButtonsFolderName = "../up";
  // The folder-name check applies to the modern markup too.
  EXPECT_THROW(BuildModernLines(in), std::invalid_argument);
}

// The second entry with a drop-down of two, the page of its second
// sub-entry current.
HtmlCodeInput WithDropDown() {
  // Entry 1 gets two sub-entries, and the page of sub-entry 1 is the current one.
  HtmlCodeInput in = TwoEntries(false);
  in.Entries[1].subEntries = {{"Tools", "tools.html", "", ""}, {"Parts", "parts.html", "_top", "P"}};
  in.CurrentEntry = 1;
  in.CurrentSubEntry = 1;
  return in;
}

// The section's entry carries aria-current="true" and the current sub-entry's link carries
// aria-current="page". Sub pictures are named normal_<entry>_<sub>, and the entry's li closes only
// after the nested ul.
TEST(ModernMarkupTest, ADropDownIsAListInsideItsEntrysItemMarkedAsTheSection) {
  const Lines out = BuildModernLines(WithDropDown());
  const Lines expected = {
      kItems[0],
      R"(<li><span aria-current="true"><img src="P4WD7RBX_2CN/normal_1.png" alt="Blank" width="100" height="25"><img src="P4WD7RBX_2CN/over_1.png" alt="" width="100" height="25"></span>)",
      "<ul>",
      R"(<li><a href="tools.html"><img src="P4WD7RBX_2CN/normal_1_0.png" alt="Tools" width="100" height="25"><img src="P4WD7RBX_2CN/over_1_0.png" alt="" width="100" height="25"></a></li>)",
      R"(<li><a href="parts.html" target="_top" aria-current="page"><img src="P4WD7RBX_2CN/normal_1_1.png" alt="P" width="100" height="25"><img src="P4WD7RBX_2CN/over_1_1.png" alt="" width="100" height="25"></a></li>)",
      "</ul>",
      "</li>",
  };
  const auto first = std::find(out.begin(), out.end(), kItems[0]);
  ASSERT_NE(first, out.end());
  EXPECT_EQ(Lines(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

TEST(ModernMarkupTest, OnlyABarWithDropDownsGetsTheirRules) {
  // Clearing the sub-entries must give exactly the plain bar's sheet; the drop-down rules are only
  // ever appended after it.
  HtmlCodeInput flat = WithDropDown();
  flat.Entries[1].subEntries.clear();
  const std::string flatSheet = BuildModernStyleSheet(flat);
  EXPECT_THAT(flatSheet, Not(HasSubstr("Drop-down")));
  EXPECT_EQ(flatSheet, BuildModernStyleSheet(TwoEntries(false)));

  const std::string sheet = BuildModernStyleSheet(WithDropDown());
  EXPECT_EQ(sheet.substr(0, flatSheet.size()), flatSheet);  // the flat rules, unchanged
  for (const char* rule :
       {".glintex-P4WD7RBX_2CN li:hover > ul,\r\n.glintex-P4WD7RBX_2CN li:focus-within > ul {",
        "  top: 100%;\r\n  left: 0;",
        // Two buttons of 100 pixels and their gaps make the bar 208 pixels wide.
        "@media (hover: none), (max-width: 207px) {",
        "li > [aria-current=\"true\"] > img + img {"}) {
    EXPECT_THAT(sheet, HasSubstr(rule));
  }
  HtmlCodeInput column = WithDropDown();
  column.Horizontal = false;
  column.Vertical = true;
  // In a column the drop-down opens to the right of its entry instead of below it.
  EXPECT_THAT(BuildModernStyleSheet(column), HasSubstr("  top: 0;\r\n  left: 100%;"));
}

// In the classic table the sub-entries become ordinary buttons right after their entry, so the
// pictures run 0, 1, 1_0, 1_1. Four buttons put the normal pictures at 0-3 and the over pictures
// at 4-7, which places over_1_1 at index 7 and makes the last image b_…4.
TEST(ModernMarkupTest, TheClassicTableWritesSubEntriesAsButtonsAfterTheirEntry) {
  HtmlCodeInput in = WithDropDown();
  in.Markup = ExportMarkup::Classic;
  std::string page;
  for (const std::string& line : BuildHtmlLines(in, "A1")) page += line + "\n";
  const std::vector<std::string> order = {"/normal_0.png\"", "/normal_1.png\"", "/normal_1_0.png\"",
                                          "/normal_1_1.png\""};
  std::size_t at = page.find("<TABLE");
  for (const std::string& picture : order) {
    const std::size_t next = page.find("<img src = \"P4WD7RBX_2CN" + picture, at);
    ASSERT_NE(next, std::string::npos) << picture;
    at = next;
  }
  EXPECT_THAT(page, HasSubstr("A1[7] = \"P4WD7RBX_2CN/over_1_1.png\";"));
  EXPECT_THAT(page, HasSubstr("name=\"b_P4WD7RBX_2CN4\""));
}

// Sub-menu buttons of their own size: their pictures, their boxes, the
// width a phone must have to show the bar, and the classic table's cells.
TEST(ModernMarkupTest, SubEntriesOfTheirOwnSizeSayIt) {
  // Sub-entries 150 × 20 differ from the 100 × 25 top-level buttons.
  HtmlCodeInput in = WithDropDown();
  in.SubMenuPictureWidth = 150;
  in.SubMenuPictureHeight = 20;
  std::string page;
  for (const std::string& line : BuildModernLines(in)) page += line + "\n";
  EXPECT_THAT(page, HasSubstr(R"(normal_1_0.png" alt="Tools" width="150" height="20">)"));
  EXPECT_THAT(page, HasSubstr(R"(normal_1.png" alt="Blank" width="100" height="25">)"));
  const std::string sheet = BuildModernStyleSheet(in);
  EXPECT_THAT(sheet, HasSubstr(".glintex-P4WD7RBX_2CN li li > * {\r\n  width: 150px;\r\n  height: 20px;"));
  // The last entry's wider drop-down: 208 + 50 pixels.
  EXPECT_THAT(sheet, HasSubstr("@media (hover: none), (max-width: 257px) {"));
  in.Horizontal = false;
  in.Vertical = true;
  // A column: 100 + 4 + 150 pixels with a drop-down open beside it.
  EXPECT_THAT(BuildModernStyleSheet(in), HasSubstr("(max-width: 253px)"));

  // The classic table's cells also take each button's own size.
  in.Markup = ExportMarkup::Classic;
  std::string table;
  for (const std::string& line : BuildHtmlLines(in, "A1")) table += line + "\n";
  EXPECT_THAT(table, HasSubstr(R"(<TD align="left" valign="top" width="150" height="20">)"));
  EXPECT_THAT(table, HasSubstr(R"(<TD align="left" valign="top" width="100" height="25">)"));
}

}  // namespace
}  // namespace glintex
