#include "nav/ModernMarkup.h"

#include <algorithm>
#include <stdexcept>

#include "nav/HtmlAttribute.h"
#include "nav/HtmlGenerator.h"
#include "nav/PictureSheet.h"
#include "project/ButtonsFolderName.h"

namespace glintex {
namespace {

using Lines = std::vector<std::string>;
using std::to_string;

std::string Quoted(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + EscapeHtmlAttribute(value) + '"';
}

std::string StyleSheetLink(const HtmlCodeInput& in) {
  return "<link rel=\"stylesheet\" href=\"" + in.ButtonsFolderName + "/" +
         std::string(kModernStyleSheetName) + "\">";
}

// The rule that hides what `selector` names from the eye but not from
// screen readers.
Lines VisuallyHidden(const std::string& selector) {
  return {selector + " {",     "  position: absolute;",     "  width: 1px;",
          "  height: 1px;",    "  margin: -1px;",           "  overflow: hidden;",
          "  clip-path: inset(50%);", "  white-space: nowrap;", "}"};
}

// The class that gives item `number` its place in the picture sheet.
std::string SheetItemClass(const std::string& number) { return "b" + number; }

// A CSS length that moves a background `pixels` to the left or up.
std::string Offset(int pixels) { return pixels == 0 ? "0" : "-" + to_string(pixels) + "px"; }

// The rules of a bar whose pictures are packed into sheets: every item
// shows its sheet as background, at its normal picture, and at its
// mouse-over picture while hovered, focused or marked current. image-set()
// gives each screen the sheet of its density; the plain url() before it
// serves browsers without image-set(). The caption text is hidden but read
// by screen readers; in forced colours, which drop the pictures' colours,
// it is shown instead.
Lines SheetRules(const HtmlCodeInput& in) {
  const std::string bar = "." + ModernBarClass(in);
  const int highest = *std::max_element(in.Densities.begin(), in.Densities.end());
  const SheetLayout layout = LayOutSheets(
      BarSheetButtons(in.Entries, in.PictureWidth, in.PictureHeight, in.SubWidth(), in.SubHeight()),
      highest);
  const std::string extension(PictureExtension(in.Encoding));
  Lines out = {
      "/* Picture sheets */",
      bar + " li > * {",
      "  background-repeat: no-repeat;",
      "}",
  };
  const Lines hidden = VisuallyHidden(bar + " li > * > span");
  out.insert(out.end(), hidden.begin(), hidden.end());
  for (int sheet = 0; sheet < static_cast<int>(layout.sheets.size()); ++sheet) {
    Lines selectors;
    for (const SheetPlace& place : layout.places) {
      if (place.sheet == sheet) selectors.push_back(bar + " ." + SheetItemClass(place.number) + ",");
    }
    selectors.back().back() = ' ';
    selectors.back() += '{';
    out.insert(out.end(), selectors.begin(), selectors.end());
    std::string set;
    for (const int d : in.Densities) {
      set += (set.empty() ? "" : ", ") + std::string("url(\"") + SheetFileName(sheet, d, extension) +
             "\") " + to_string(d) + "x";
    }
    const SheetSize& size = layout.sheets[static_cast<std::size_t>(sheet)];
    out.push_back("  background-image: url(\"" + SheetFileName(sheet, 1, extension) + "\");");
    out.push_back("  background-image: image-set(" + set + ");");
    out.push_back("  background-size: " + to_string(size.width) + "px " + to_string(size.height) +
                  "px;");
    out.push_back("}");
  }
  for (const SheetPlace& place : layout.places) {
    const std::string item = bar + " ." + SheetItemClass(place.number);
    out.push_back(item + " {");
    out.push_back("  background-position: " + Offset(place.x) + " " + Offset(place.y) + ";");
    out.push_back("}");
    out.push_back(item + ":hover,");
    out.push_back(item + ":focus-visible,");
    out.push_back(item + "[aria-current] {");
    out.push_back("  background-position: " + Offset(place.x + place.width) + " " +
                  Offset(place.y) + ";");
    out.push_back("}");
  }
  out.insert(out.end(), {
      "@media (forced-colors: active) {",
      "  " + bar + " li > * {",
      "    background-image: none;",
      "    outline: 1px solid;",
      "  }",
      "  " + bar + " li > * > span {",
      "    position: static;",
      "    width: auto;",
      "    height: auto;",
      "    margin: 0;",
      "    overflow: visible;",
      "    clip-path: none;",
      "  }",
      "}",
  });
  return out;
}

// The file of picture `stem` at `density`: "normal_0.png", "normal_0@2x.webp".
std::string PictureFile(const HtmlCodeInput& in, const std::string& stem, int density) {
  std::string name = stem;
  if (density != 1) name += "@" + to_string(density) + "x";
  return name + std::string(PictureExtension(in.Encoding));
}

// The picture "<stem>.png" with, for each further density d, "<stem>@dx.png"
// offered to screens of that density.
std::string Picture(const HtmlCodeInput& in, const std::string& stem, std::string_view alt,
                    bool subEntry) {
  const std::string folder = in.ButtonsFolderName + "/";
  std::string tag = "<img src=\"" + folder + PictureFile(in, stem, 1) + "\"";
  std::string srcset;
  for (const int d : in.Densities) {
    if (d == 1) continue;
    srcset += (srcset.empty() ? "" : ", ") + folder + PictureFile(in, stem, d) + " " +
              to_string(d) + "x";
  }
  if (!srcset.empty()) tag += Quoted("srcset", srcset);
  const int width = subEntry ? in.SubWidth() : in.PictureWidth;
  const int height = subEntry ? in.SubHeight() : in.PictureHeight;
  return tag + Quoted("alt", alt) + " width=\"" + to_string(width) + "\" height=\"" +
         to_string(height) + "\">";
}

// How an item is marked: as the page the bar stands on, as the section
// that page is in (its entry, when the page is a sub-entry), or not.
enum class Mark { None, Page, Section };

// The item's link (or, without a URL, a plain span) holding the normal
// picture and the mouse-over picture of `number`.
std::string ItemLink(const HtmlCodeInput& in, const NavItem& item, const std::string& number,
                     Mark mark, bool subEntry) {
  const bool link = !item.URL.empty();
  const std::string& alt = !item.Alt.empty()       ? item.Alt
                           : !item.Caption.empty() ? item.Caption
                           : link                  ? item.URL
                                                   : item.Alt;
  const std::string current = mark == Mark::Page      ? " aria-current=\"page\""
                              : mark == Mark::Section ? " aria-current=\"true\""
                                                      : "";
  // With picture sheets the item shows its pictures as its background and
  // carries its name as text that only screen readers (and forced colours)
  // show.
  const bool sheet = in.Pictures == PictureLayout::Sheet;
  const std::string sheetClass = sheet ? " class=\"" + SheetItemClass(number) + "\"" : "";
  std::string line;
  if (link) {
    line += "<a" + Quoted("href", item.URL);
    if (!item.Target.empty()) line += Quoted("target", item.Target);
    line += sheetClass + current + '>';
  } else {
    line += "<span" + sheetClass + current + '>';
  }
  if (sheet) {
    line += "<span>" + EscapeHtmlText(alt) + "</span>";
  } else {
    line += Picture(in, "normal_" + number, alt, subEntry);
    line += Picture(in, "over_" + number, "", subEntry);
  }
  line += link ? "</a>" : "</span>";
  return line;
}

// Entry i as one list item; with sub-entries the item holds their list.
void AddItem(Lines& out, const HtmlCodeInput& in, std::size_t i) {
  const NavItem& item = in.Entries[i];
  const bool current = in.CurrentEntry == i;
  const Mark mark = !current ? Mark::None : in.CurrentSubEntry ? Mark::Section : Mark::Page;
  const std::string number = to_string(i);
  if (item.subEntries.empty()) {
    out.push_back("<li>" + ItemLink(in, item, number, mark, false) + "</li>");
    return;
  }
  out.push_back("<li>" + ItemLink(in, item, number, mark, false));
  out.push_back("<ul>");
  for (std::size_t m = 0; m < item.subEntries.size(); ++m) {
    const Mark subMark = current && in.CurrentSubEntry == m ? Mark::Page : Mark::None;
    out.push_back("<li>" + ItemLink(in, item.subEntries[m], number + "_" + to_string(m), subMark,
                                    true) +
                  "</li>");
  }
  out.push_back("</ul>");
  out.push_back("</li>");
}

void AddBar(Lines& out, const HtmlCodeInput& in) {
  out.push_back("<nav class=\"" + ModernBarClass(in) + "\">");
  out.push_back("<ul>");
  if (in.Horizontal || in.Vertical) {
    for (std::size_t i = 0; i < in.Entries.size(); ++i) AddItem(out, in, i);
  }
  out.push_back("</ul>");
  out.push_back("</nav>");
}

// The rules of the drop-downs, only in the style sheet of a bar that has
// some. A drop-down lies right under its entry (beside it in a vertical bar)
// with no gap, so the pointer keeps it open on its way down; it opens on
// hover and while the keyboard focus is anywhere in the entry's item, so
// Tab walks the entry, its sub-entries, then the next entry. Where nothing
// can hover (a touch screen) or the screen is narrower than the bar, every
// drop-down shows open under its entry.
Lines DropDownRules(const HtmlCodeInput& input) {
  const std::string bar = "." + ModernBarClass(input);
  const std::string gap = to_string(input.Space) + "px";
  const bool column = input.Vertical;
  // The width the bar needs with a drop-down open beside it (or, in a row,
  // one wider than its entry under the last entry).
  const int barWidth =
      column ? input.PictureWidth + input.Space + input.SubWidth()
             : static_cast<int>(input.Entries.size()) * (input.PictureWidth + input.Space) +
                   std::max(0, input.SubWidth() - input.PictureWidth);
  return {
      "/* Drop-down menus */",
      bar + " li {",
      "  position: relative;",
      "}",
      bar + " li > ul {",
      "  display: none;",
      "  position: absolute;",
      std::string("  top: ") + (column ? "0;" : "100%;"),
      std::string("  left: ") + (column ? "100%;" : "0;"),
      "  z-index: 1;",
      "  width: auto;",
      "  height: auto;",
      "  flex-direction: column;",
      "  flex-wrap: nowrap;",
      "  row-gap: 0;",
      "}",
      bar + " li:hover > ul,",
      bar + " li:focus-within > ul {",
      "  display: flex;",
      "}",
      bar + " li li {",
      "  margin: 0 0 " + gap + " 0;",
      "}",
      bar + " li li > * {",
      "  width: " + to_string(input.SubWidth()) + "px;",
      "  height: " + to_string(input.SubHeight()) + "px;",
      "}",
      "@media (hover: none), (max-width: " + to_string(std::max(barWidth - 1, 0)) + "px) {",
      "  " + bar + " li > ul {",
      "    display: flex;",
      "    position: static;",
      "  }",
      "}",
      // The entry of the section the page is in shows its mouse-over picture too.
      bar + " li > [aria-current=\"true\"] > img:first-child {",
      "  opacity: 0;",
      "}",
      bar + " li > [aria-current=\"true\"] > img + img {",
      "  opacity: 1;",
      "}",
  };
}

}  // namespace

std::string ModernBarClass(const HtmlCodeInput& input) {
  return "glintex-" + input.ButtonsFolderName;
}

std::vector<std::string> BuildModernLines(const HtmlCodeInput& input) {
  if (!IsValidButtonsFolderName(input.ButtonsFolderName)) {
    throw std::invalid_argument("The buttons folder name \"" + input.ButtonsFolderName +
                                "\" may hold only the letters A-Z and a-z, digits and \"_\".");
  }
  Lines out;
  if (!input.FullPageMode) {
    out.push_back(StyleSheetLink(input));
    AddBar(out, input);
    return out;
  }
  out.push_back("<!DOCTYPE html>");
  out.push_back("<html" + Quoted("lang", input.Language) + ">");
  out.push_back("<head>");
  out.push_back("<meta charset=\"utf-8\">");
  out.push_back("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
  out.push_back("<title>Untitled Page</title>");
  out.push_back("<meta name=\"generator\"" +
                Quoted("content", "Glintex V 1.0 - " + input.Maker) + ">");
  out.push_back(StyleSheetLink(input));
  out.push_back("</head>");
  out.push_back("<body class=\"" + ModernBarClass(input) + "-page\">");
  AddBar(out, input);
  // The page's own content: its title as a heading that only screen readers
  // show, so the page has the main region and the heading they look for.
  out.push_back("<main>");
  out.push_back("<h1>Untitled Page</h1>");
  out.push_back("</main>");
  out.push_back("</body>");
  out.push_back("</html>");
  return out;
}

std::string BuildModernStyleSheet(const HtmlCodeInput& input) {
  const std::string bar = "." + ModernBarClass(input);
  const std::string gap = to_string(input.Space) + "px";
  // The classic bar puts its gap after every button, the last one too.
  const bool column = input.Vertical;
  const Lines lines = {
      "/* Navigation bar " + input.ButtonsFolderName + ", made with Glintex */",
      bar + " ul {",
      "  display: flex;",
      std::string("  flex-direction: ") + (column ? "column;" : "row;"),
      // A row wider than the screen goes on in further rows, the gap between
      // them as between the buttons, so a phone shows every button.
      std::string("  flex-wrap: ") + (column ? "nowrap;" : "wrap;"),
      "  row-gap: " + (column ? std::string("0;") : gap + ";"),
      "  align-items: flex-start;",
      "  margin: 0;",
      "  padding: 0;",
      "  list-style: none;",
      "}",
      bar + " li {",
      "  flex: none;",
      "  margin: " + (column ? "0 0 " + gap + " 0;" : "0 " + gap + " 0 0;"),
      "  padding: 0;",
      "}",
      bar + " li > * {",
      "  display: block;",
      "  position: relative;",
      "  width: " + to_string(input.PictureWidth) + "px;",
      "  height: " + to_string(input.PictureHeight) + "px;",
      "}",
      bar + " img {",
      "  display: block;",
      "  border: 0;",
      "}",
      // The mouse-over picture lies on the normal one, laid out and painted
      // (so loaded and decoded) from the start, only fully transparent.
      bar + " img + img {",
      "  position: absolute;",
      "  left: 0;",
      "  top: 0;",
      "  opacity: 0;",
      "}",
      // The entry of the page the bar stands on shows its mouse-over picture.
      bar + " li > :hover > img:first-child,",
      bar + " a:focus-visible > img:first-child,",
      bar + " li > [aria-current=\"page\"] > img:first-child {",
      "  opacity: 0;",
      "}",
      bar + " li > :hover > img + img,",
      bar + " a:focus-visible > img + img,",
      bar + " li > [aria-current=\"page\"] > img + img {",
      "  opacity: 1;",
      "}",
      "body" + bar + "-page {",
      "  background-color: " + ColorToHtml(input.PageColor) + ";",
      "}",
  };
  std::string sheet = JoinLinesCrLf(lines) + JoinLinesCrLf(VisuallyHidden("body" + bar + "-page > main > h1"));
  if (HasSubEntries(input.Entries)) sheet += JoinLinesCrLf(DropDownRules(input));
  if (input.Pictures == PictureLayout::Sheet) sheet += JoinLinesCrLf(SheetRules(input));
  return sheet;
}

}  // namespace glintex
