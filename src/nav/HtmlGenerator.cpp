/*
 * Builds the classic markup. ButtonsOf flattens entries and sub-entries into one button list.
 * AddScript writes an array of all normal pictures followed by all over pictures, a preload loop
 * and a roll_ swap function. AddTable writes one linked image cell per button, each followed by a
 * spacer. BuildHtmlCode chooses between this and the modern markup, and returns a single line for
 * a code form whose folder is missing. BuildHtmlLines validates both names before writing, because
 * they go into paths and script identifiers unescaped.
 */
#include "nav/HtmlGenerator.h"

#include <stdexcept>
#include <system_error>

#include "nav/HtmlAttribute.h"
#include "nav/ModernMarkup.h"
#include "project/MakeRandomName.h"

namespace glintex {
namespace {

using Lines = std::vector<std::string>;
using std::to_string;

// One button of the classic bar: an entry, or one of its sub-entries, which
// follow it as buttons of their own (a table has no drop-downs).
struct Button {
  const NavItem* item;
  std::string number;  // in its pictures' names: "3", or "3_1"
  bool subEntry = false;
};

// Each entry is followed at once by its sub-entries, so entry 0 with two sub-entries and then
// entry 1 give "0", "0_0", "0_1", "1". The pointers refer into `entries`, which must outlive the
// list.
std::vector<Button> ButtonsOf(const std::vector<NavItem>& entries) {
  std::vector<Button> buttons;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    buttons.push_back({&entries[i], to_string(i)});
    for (std::size_t m = 0; m < entries[i].subEntries.size(); ++m) {
      buttons.push_back({&entries[i].subEntries[m], to_string(i) + "_" + to_string(m), true});
    }
  }
  return buttons;
}

// The head declares ISO-8859-1, which is why Maker, which glintex.cfg can set, passes through
// EscapeHtmlAttribute.
void AddPageHead(Lines& out, const HtmlCodeInput& in) {
  out.push_back(R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)");
  out.push_back("<HTML>");
  out.push_back("<HEAD>");
  out.push_back(R"(<META http-equiv="Content-Type" content="text/html; charset=ISO-8859-1">)");
  out.push_back("<TITLE>Untitled Page</TITLE>");
  out.push_back(R"(<META name="GENERATOR" content="Glintex V 1.0 - )" +
                EscapeHtmlAttribute(in.Maker) + R"(">)");
  out.push_back("</HEAD>");
  out.push_back(R"(<BODY bgcolor=")" + ColorToHtml(in.PageColor) + R"(">)");
}

// Indices 0 to n-1 hold the normal pictures and n to 2n-1 the over pictures, so with 3 buttons
// a[3] is over_0.png. The preload loop walks all 2n of them.
void AddScript(Lines& out, const HtmlCodeInput& in, const std::vector<Button>& buttons,
               const std::string& a) {
  const std::string& f = in.ButtonsFolderName;
  const std::size_t n = buttons.size();
  out.push_back("<script>");
  out.push_back("if(document.images)");
  out.push_back("{");
  out.push_back("var " + a + " = new Array();");
  for (std::size_t k = 0; k < n; ++k) {
    out.push_back(a + "[" + to_string(k) + "] = \"" + f + "/normal_" + buttons[k].number + ".png\";");
  }
  for (std::size_t k = n; k < 2 * n; ++k) {
    out.push_back(a + "[" + to_string(k) + "] = \"" + f + "/over_" + buttons[k - n].number +
                  ".png\";");
  }
  out.push_back(" ");
  out.push_back("var preload_image=new Array();");
  out.push_back("for (var i=0; i<" + to_string(2 * n) + "; i++)");
  out.push_back("{");
  out.push_back("preload_image[i]=new Array();");
  out.push_back("preload_image[i].src= " + a + "[i];");
  out.push_back("   }");
  out.push_back("}");
  out.push_back(" ");
  // The function name carries the folder name, so bars with different picture folders on one page
  // get different functions.
  out.push_back("function roll_" + f + "(name, filename)");
  out.push_back("{");
  out.push_back(R"(var fullpath=" " + filename;)");
  out.push_back("document.images[name].src = fullpath;");
  out.push_back("}");
  out.push_back("</script>");
}

// The button cell's opening line and its link line; `gap` is the run of
// spaces before "border" (two in a vertical bar, three in a horizontal one).
void AddButtonCell(Lines& out, const HtmlCodeInput& in, const std::vector<Button>& buttons,
                   std::size_t i, std::string_view gap) {
  // Image names count from 1 but picture numbers count from 0: button 0 in folder abc is image
  // b_abc1 showing abc/normal_0.png. Sub-entry cells use SubWidth and SubHeight.
  const NavItem& item = *buttons[i].item;
  const std::string& f = in.ButtonsFolderName;
  const bool sub = buttons[i].subEntry;
  const std::string w = to_string(sub ? in.SubWidth() : in.PictureWidth);
  const std::string h = to_string(sub ? in.SubHeight() : in.PictureHeight);
  const std::string image = "b_" + f + to_string(i + 1);
  const std::string over = f + "/over_" + buttons[i].number + ".png";
  const std::string normal = f + "/normal_" + buttons[i].number + ".png";

  out.push_back(R"(<TD align="left" valign="top" width=")" + w + R"(" height=")" + h + R"(">)");
  std::string link = "<a";
  // href and target are written only when set. alt is always written, even when empty.
  if (!item.URL.empty()) link += R"( href=")" + EscapeHtmlAttribute(item.URL) + '"';
  if (!item.Target.empty()) link += R"( target=")" + EscapeHtmlAttribute(item.Target) + '"';
  link += R"( onmouseover = "roll_)" + f + "('" + image + "','" + over + "')\"";
  link += R"( onmouseout = "roll_)" + f + "('" + image + "','" + normal + "')\">";
  link += R"(<img src = ")" + normal + R"(" alt=")" + EscapeHtmlAttribute(item.Alt) + '"';
  link += gap;
  link += R"(border="0" width=")" + w + R"(" height=")" + h + R"(" name=")" + image +
          R"("></A></TD>)";
  out.push_back(std::move(link));
}

// When Vertical is set, each button gets its own row followed by a spacer row Space pixels high.
// No "<TR>" is opened after the last spacer row. When Horizontal is set, each button and a spacer
// Space pixels wide share the one row that is closed after the loop.
void AddTable(Lines& out, const HtmlCodeInput& in, const std::vector<Button>& buttons) {
  const std::size_t n = buttons.size();
  const std::string s = to_string(in.Space);
  out.push_back(R"(<TABLE border="0" cellpadding="0" cellspacing="0">)");
  out.push_back("<TR>");
  for (std::size_t i = 0; i < n; ++i) {
    if (in.Vertical) {
      AddButtonCell(out, in, buttons, i, "  ");
      out.push_back("</TR>");
      out.push_back("<TR>");
      out.push_back(R"(<TD height=")" + s + R"("></TD>)");
      out.push_back("</TR>");
      if (i + 1 < n) out.push_back("<TR>");
    }
    if (in.Horizontal) {
      AddButtonCell(out, in, buttons, i, "   ");
      out.push_back(R"(<TD width=")" + s + R"("></TD>)");
    }
  }
  if (in.Horizontal) out.push_back("</TR>");
  out.push_back("</TABLE>");
}

}  // namespace

// Each channel is split into its high and low nibble. Red 255, green 128 and blue 0 give
// "#FF8000".
std::string ColorToHtml(Color color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "#";
  for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color)}) {
    out += kHex[channel >> 4];
    out += kHex[channel & 0xF];
  }
  return out;
}

// An empty list gives an empty string.
std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> BuildHtmlLines(const HtmlCodeInput& input, const std::string& arrayName) {
  if (!IsValidButtonsFolderName(input.ButtonsFolderName)) {
    throw std::invalid_argument("The buttons folder name \"" + input.ButtonsFolderName +
                                "\" may hold only the letters A-Z and a-z, digits and \"_\".");
  }
  if (!IsValidButtonsFolderName(arrayName)) {
    throw std::invalid_argument("Not a valid script array name: \"" + arrayName + "\"");
  }
  Lines out;
  if (input.FullPageMode) AddPageHead(out, input);
  const std::vector<Button> buttons = ButtonsOf(input.Entries);
  AddScript(out, input, buttons, arrayName);
  AddTable(out, input, buttons);
  if (input.FullPageMode) {
    out.push_back("</body>");
    out.push_back("</html>");
  }
  return out;
}

std::vector<std::string> BuildHtmlCode(const HtmlCodeInput& input, RandomSource& random,
                                       const std::filesystem::path& buttonsFolder) {
  const bool classic = input.Markup == ExportMarkup::Classic;
  // Only the classic script needs an array name.
  const std::string arrayName = classic ? MakeRandomName(random, buttonsFolder) : std::string();
  std::error_code ec;
  // The error_code form makes a failed check count as a missing folder instead of throwing. A full
  // page skips the check.
  if (!input.FullPageMode && !std::filesystem::is_directory(input.HtmlFileLocation, ec)) {
    return {std::string(kHtmlFolderMissingLine)};
  }
  return classic ? BuildHtmlLines(input, arrayName) : BuildModernLines(input);
}

}  // namespace glintex
