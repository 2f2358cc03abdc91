/*
 * Pins down the classic export line by line. BuildHtmlLines turns an HtmlCodeInput and an array
 * name into a rollover script followed by a table of buttons, and in the page form wraps those
 * same lines in an HTML 4.01 head and a closing body. The two-entry worked example is the
 * reference that the code form, the page form and BuildHtmlCode must all reproduce. BuildHtmlCode
 * draws the array name from a random source, and only in the code form returns a single
 * missing-folder line when the HTML file location does not exist. Smaller tests cover orientation,
 * empty lists, link attributes, escaping down to ASCII bytes, folder-name checks, colour
 * conversion and CRLF joining.
 */
#include "nav/HtmlGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "fakes/ScriptedRandomSource.h"

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

namespace glintex {
namespace {

using Lines = std::vector<std::string>;

// The bar of the worked example: two entries, 100 x 25 pictures, Space 4.
HtmlCodeInput WorkedExample() {
  // Horizontal with Space 4, so every button cell is followed by a spacer cell 4 pixels wide, the
  // last one included.
  HtmlCodeInput in;
  in.Entries = {{"Home", "index.html", "_self", "Home page"}, {"Blank", "", "", ""}};
  in.Horizontal = true;
  in.Vertical = false;
  in.Space = 4;
  in.PictureWidth = 100;
  in.PictureHeight = 25;
  in.ButtonsFolderName = "P4WD7RBX_2CN";
  return in;
}

// The array holds 2 × entries paths, the normal pictures first and then the over pictures (indices
// 0-3 here), and the preload loop runs over that same count. The roll_ function is named after the
// folder, and the images are named b_<folder> with a 1-based index. The second entry has no URL or
// target, so its anchor opens directly with onmouseover.
const Lines kWorkedExampleCode = {
    R"(<script>)",
    R"(if(document.images))",
    R"({)",
    R"(var KQ7M2XA9_B3T = new Array();)",
    R"(KQ7M2XA9_B3T[0] = "P4WD7RBX_2CN/normal_0.png";)",
    R"(KQ7M2XA9_B3T[1] = "P4WD7RBX_2CN/normal_1.png";)",
    R"(KQ7M2XA9_B3T[2] = "P4WD7RBX_2CN/over_0.png";)",
    R"(KQ7M2XA9_B3T[3] = "P4WD7RBX_2CN/over_1.png";)",
    R"( )",
    R"(var preload_image=new Array();)",
    R"(for (var i=0; i<4; i++))",
    R"({)",
    R"(preload_image[i]=new Array();)",
    R"(preload_image[i].src= KQ7M2XA9_B3T[i];)",
    R"(   })",
    R"(})",
    R"( )",
    R"(function roll_P4WD7RBX_2CN(name, filename))",
    R"({)",
    R"(var fullpath=" " + filename;)",
    R"(document.images[name].src = fullpath;)",
    R"(})",
    R"(</script>)",
    R"(<TABLE border="0" cellpadding="0" cellspacing="0">)",
    R"(<TR>)",
    R"(<TD align="left" valign="top" width="100" height="25">)",
    R"~(<a href="index.html" target="_self" onmouseover = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN1','P4WD7RBX_2CN/over_0.png')" onmouseout = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN1','P4WD7RBX_2CN/normal_0.png')"><img src = "P4WD7RBX_2CN/normal_0.png" alt="Home page"   border="0" width="100" height="25" name="b_P4WD7RBX_2CN1"></A></TD>)~",
    R"(<TD width="4"></TD>)",
    R"(<TD align="left" valign="top" width="100" height="25">)",
    R"~(<a onmouseover = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN2','P4WD7RBX_2CN/over_1.png')" onmouseout = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN2','P4WD7RBX_2CN/normal_1.png')"><img src = "P4WD7RBX_2CN/normal_1.png" alt=""   border="0" width="100" height="25" name="b_P4WD7RBX_2CN2"></A></TD>)~",
    R"(<TD width="4"></TD>)",
    R"(</TR>)",
    R"(</TABLE>)",
};

TEST(BuildHtmlLinesTest, WorkedExampleCodeForm) {
  EXPECT_THAT(BuildHtmlLines(WorkedExample(), "KQ7M2XA9_B3T"), ElementsAreArray(kWorkedExampleCode));
}

TEST(BuildHtmlLinesTest, WorkedExamplePageForm) {
  HtmlCodeInput in = WorkedExample();
  in.FullPageMode = true;
  in.PageColor = 0x00336699;  // blue 0x33, green 0x66, red 0x99
  // The maker text follows "Glintex V 1.0 - " in the generator meta line.
  in.Maker = "https://example.org/";
  // Eight header lines come before the code. The body colour reverses the colour's bytes:
  // 0x00336699 becomes #996633.
  Lines expected = {
      R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)",
      R"(<HTML>)",
      R"(<HEAD>)",
      R"(<META http-equiv="Content-Type" content="text/html; charset=ISO-8859-1">)",
      R"(<TITLE>Untitled Page</TITLE>)",
      R"(<META name="GENERATOR" content="Glintex V 1.0 - https://example.org/">)",
      R"(</HEAD>)",
      R"(<BODY bgcolor="#996633">)",
  };
  // The page form is the header, then the code form unchanged, then the two closing lines.
  expected.insert(expected.end(), kWorkedExampleCode.begin(), kWorkedExampleCode.end());
  expected.push_back("</body>");
  expected.push_back("</html>");
  EXPECT_THAT(BuildHtmlLines(in, "KQ7M2XA9_B3T"), ElementsAreArray(expected));
}

// With neither Maker nor PageColor set, the page names the default maker, and the background
// defaults to #FFFFFF.
TEST(BuildHtmlLinesTest, DefaultPageNamesTheDefaultMakerOnWhite) {
  HtmlCodeInput in = WorkedExample();
  in.FullPageMode = true;
  const Lines lines = BuildHtmlLines(in, "KQ7M2XA9_B3T");
  EXPECT_EQ(lines[5], R"(<META name="GENERATOR" content="Glintex V 1.0 - https://glintex.app/">)");
  EXPECT_EQ(lines[7], R"(<BODY bgcolor="#FFFFFF">)");
}

// Vertical: each button gets its own row, followed by a spacer row whose height is Space (0 here).
// Its img tag has two spaces before border where the horizontal form has three.
TEST(BuildHtmlLinesTest, VerticalBarIsOneColumnWithSpacerRowsAndTwoSpacesBeforeBorder) {
  HtmlCodeInput in = WorkedExample();
  in.Horizontal = false;
  in.Vertical = true;
  in.Space = 0;
  const Lines lines = BuildHtmlLines(in, "KQ7M2XA9_B3T");
  // The <TABLE> line sits at 19 + 2 × entries, which is 23 for two entries.
  const Lines table(lines.begin() + 23, lines.end());
  const Lines expected = {
      R"(<TABLE border="0" cellpadding="0" cellspacing="0">)",
      R"(<TR>)",
      R"(<TD align="left" valign="top" width="100" height="25">)",
      R"~(<a href="index.html" target="_self" onmouseover = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN1','P4WD7RBX_2CN/over_0.png')" onmouseout = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN1','P4WD7RBX_2CN/normal_0.png')"><img src = "P4WD7RBX_2CN/normal_0.png" alt="Home page"  border="0" width="100" height="25" name="b_P4WD7RBX_2CN1"></A></TD>)~",
      R"(</TR>)",
      R"(<TR>)",
      R"(<TD height="0"></TD>)",
      R"(</TR>)",
      R"(<TR>)",
      R"(<TD align="left" valign="top" width="100" height="25">)",
      R"~(<a onmouseover = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN2','P4WD7RBX_2CN/over_1.png')" onmouseout = "roll_P4WD7RBX_2CN('b_P4WD7RBX_2CN2','P4WD7RBX_2CN/normal_1.png')"><img src = "P4WD7RBX_2CN/normal_1.png" alt=""  border="0" width="100" height="25" name="b_P4WD7RBX_2CN2"></A></TD>)~",
      R"(</TR>)",
      R"(<TR>)",
      R"(<TD height="0"></TD>)",
      R"(</TR>)",
      R"(</TABLE>)",
  };
  EXPECT_THAT(table, ElementsAreArray(expected));
}

// One entry gives an array of two and a loop to i<2, and its image is named b_glintexs1 with a
// spacer 25 wide. That makes 28 lines: 20 fixed lines, plus 2 array lines, plus 6 table lines.
TEST(BuildHtmlLinesTest, OneEntryHasTwoArrayElementsAndImageNumberOne) {
  HtmlCodeInput in = WorkedExample();
  in.Entries.resize(1);
  in.Space = 25;
  in.ButtonsFolderName = "glintexs";
  const Lines lines = BuildHtmlLines(in, "AB_C");
  EXPECT_EQ(lines[3], "var AB_C = new Array();");
  EXPECT_EQ(lines[4], R"(AB_C[0] = "glintexs/normal_0.png";)");
  EXPECT_EQ(lines[5], R"(AB_C[1] = "glintexs/over_0.png";)");
  EXPECT_EQ(lines[8], "for (var i=0; i<2; i++)");
  EXPECT_EQ(lines[15], "function roll_glintexs(name, filename)");
  EXPECT_THAT(lines[24], ::testing::HasSubstr(R"(name="b_glintexs1")"));
  EXPECT_EQ(lines[25], R"(<TD width="25"></TD>)");
  EXPECT_EQ(lines.size(), 28u);
}

// The count is 20 fixed lines plus 2 per entry plus the table tail. A horizontal bar with no
// entries still opens and closes its row. A vertical bar only opens one. With no orientation the
// script keeps its array lines, but no button is written.
TEST(BuildHtmlLinesTest, EmptyListAndNoOrientationLeaveOnlyTheTableFrame) {
  struct Case {
    bool horizontal, vertical;
    std::size_t entries;
    Lines tableTail;  // the lines after the <TABLE ...> line
  };
  const Case cases[] = {
      {true, false, 0, {"<TR>", "</TR>", "</TABLE>"}},
      {false, true, 0, {"<TR>", "</TABLE>"}},
      {false, false, 2, {"<TR>", "</TABLE>"}},
  };
  for (const Case& c : cases) {
    HtmlCodeInput in = WorkedExample();
    in.Entries.resize(c.entries);
    in.Horizontal = c.horizontal;
    in.Vertical = c.vertical;
    const Lines lines = BuildHtmlLines(in, "KQ7M2XA9_B3T");
    const std::size_t arrayLines = 2 * c.entries;
    // For example, horizontal with no entries gives 20 + 0 + 3 = 23 lines.
    ASSERT_EQ(lines.size(), 20 + arrayLines + c.tableTail.size()) << c.horizontal << c.vertical;
    EXPECT_EQ(lines[6 + arrayLines], "for (var i=0; i<" + std::to_string(2 * c.entries) + "; i++)");
    EXPECT_EQ(lines[19 + arrayLines], R"(<TABLE border="0" cellpadding="0" cellspacing="0">)");
    EXPECT_EQ(Lines(lines.begin() + 20 + arrayLines, lines.end()), c.tableTail);
  }
}

// href and target each appear only when the entry has a value for them, and alt is always written,
// even when empty.
TEST(BuildHtmlLinesTest, LinkOpensWithWhatTheEntryHas) {
  struct Case {
    NavItem item;
    std::string linkStart;
  };
  const Case cases[] = {
      {{"", "http://a.b/", "_top", "x"}, R"(<a href="http://a.b/" target="_top" onmouseover = )"},
      {{"", "", "_blank", "x"}, R"(<a target="_blank" onmouseover = )"},
      {{"", "mailto:me@x.y", "", "x"}, R"(<a href="mailto:me@x.y" onmouseover = )"},
      {{"", "", "", ""}, R"(<a onmouseover = )"},
  };
  for (const Case& c : cases) {
    HtmlCodeInput in = WorkedExample();
    in.Entries = {c.item};
    const std::string link = BuildHtmlLines(in, "KQ7M2XA9_B3T")[24];
    EXPECT_EQ(link.substr(0, c.linkStart.size()), c.linkStart);
    EXPECT_THAT(link, ::testing::HasSubstr(R"(alt=")" + c.item.Alt + R"("   border="0")"));
  }
}

// Quotes become &quot; and non-ASCII characters become numeric references, so nothing breaks out
// of an attribute. The loop then requires every byte to be below 0x80, matching the page's
// ISO-8859-1 charset.
TEST(BuildHtmlLinesTest, AttributeValuesCannotBreakOutAndStayLatin1Safe) {
  HtmlCodeInput in = WorkedExample();
  in.Entries = {{"Caf\xC3\xA9", R"(a.html" onclick="evil())", R"(_x"y)", "Caf\xC3\xA9 \"quoted\""}};
  in.FullPageMode = true;
  in.Maker = "\"M\xC3\xBC\"";
  const Lines lines = BuildHtmlLines(in, "KQ7M2XA9_B3T");
  EXPECT_EQ(lines[5], R"(<META name="GENERATOR" content="Glintex V 1.0 - &quot;M&#252;&quot;">)");
  const std::string& link = lines[8 + 24];
  EXPECT_THAT(link, ::testing::StartsWith(
                        R"~(<a href="a.html&quot; onclick=&quot;evil()" target="_x&quot;y" onmouseover)~"));
  EXPECT_THAT(link, ::testing::HasSubstr(R"(alt="Caf&#233; &quot;quoted&quot;"   border)"));
  for (const std::string& line : lines) {
    for (const char ch : line) ASSERT_GE(static_cast<signed char>(ch), 0) << line;
  }
}

TEST(BuildHtmlLinesTest, RefusesFolderNamesThatAreNotOnePlainName) {
  // Each bad name is empty or holds something besides ASCII letters, digits and underscores. A
  // leading digit or a lone underscore is accepted.
  for (const char* bad : {"", "a b", "x/y", "..", "a-b", "n\xC3\xA9", "f(1)", "a');alert(1);//"}) {
    EXPECT_FALSE(IsValidButtonsFolderName(bad)) << bad;
    HtmlCodeInput in = WorkedExample();
    in.ButtonsFolderName = bad;
    EXPECT_THROW(BuildHtmlLines(in, "KQ7M2XA9_B3T"), std::invalid_argument) << bad;
  }
  for (const char* good : {"glintexs", "P4WD7RBX_2CN", "_", "9lives", "Pics_2024"}) {
    EXPECT_TRUE(IsValidButtonsFolderName(good)) << good;
  }
}

TEST(BuildHtmlCodeTest, DrawsAFreshArrayNameAndChecksTheFolderOnlyInTheCodeForm) {
  // The process id keeps concurrent runs from sharing one temporary folder.
  const fs::path folder = fs::temp_directory_path() / ("glintex-html-code-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  HtmlCodeInput in = WorkedExample();
  in.HtmlFileLocation = (folder / "site").string();

  // Code form, missing folder: the one line, after the name was drawn.
  ScriptedRandomSource first(DrawsFor("KQ7M2XA9_B3T"));
  EXPECT_THAT(BuildHtmlCode(in, first, folder), ElementsAreArray({std::string(kHtmlFolderMissingLine)}));
  // Draining the script shows the array name was drawn even though only the missing-folder line
  // came back.
  EXPECT_TRUE(first.exhausted());

  // The page form does not need the folder.
  in.FullPageMode = true;
  ScriptedRandomSource second(DrawsFor("YYYY0000_111"));
  const Lines page = BuildHtmlCode(in, second, folder);
  // In the page form the array declaration sits at index 3 after the eight header lines.
  EXPECT_EQ(page[8 + 3], "var YYYY0000_111 = new Array();");

  // The code form with the folder present is the worked example.
  fs::create_directories(folder / "site");
  in.FullPageMode = false;
  ScriptedRandomSource third(DrawsFor("KQ7M2XA9_B3T"));
  // With the folder present, the code form equals the worked example, using the freshly drawn
  // array name.
  EXPECT_THAT(BuildHtmlCode(in, third, folder), ElementsAreArray(kWorkedExampleCode));
  fs::remove_all(folder);
}

TEST(ColorToHtmlTest, RedGreenBlueInUpperCaseHex) {
  // Red is the low byte and blue the third: 0x000000FF gives #FF0000, and 0x00ABCDEF gives
  // #EFCDAB.
  const std::pair<Color, const char*> cases[] = {
      {0x00FFFFFF, "#FFFFFF"}, {0x00000000, "#000000"}, {0x000000FF, "#FF0000"},
      {0x0000FF00, "#00FF00"}, {0x00FF0000, "#0000FF"}, {0x00ABCDEF, "#EFCDAB"},
      {0x000A0B0C, "#0C0B0A"},
  };
  for (const auto& [color, html] : cases) EXPECT_EQ(ColorToHtml(color), html) << std::hex << color;
}

TEST(JoinLinesCrLfTest, EveryLineEndsWithCrLf) {
  // Every line, the last included, ends in CRLF. No lines give an empty string, and one empty line
  // gives a bare CRLF.
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  EXPECT_EQ(JoinLinesCrLf({"<TR>", " ", "</TABLE>"}), "<TR>\r\n \r\n</TABLE>\r\n");
}

}  // namespace
}  // namespace glintex
