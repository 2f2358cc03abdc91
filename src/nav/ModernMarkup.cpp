#include "nav/ModernMarkup.h"

#include <stdexcept>

#include "nav/HtmlAttribute.h"
#include "nav/HtmlGenerator.h"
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

// The picture "<stem>.png" with, for each further density d, "<stem>@dx.png"
// offered to screens of that density.
std::string Picture(const HtmlCodeInput& in, const std::string& stem, std::string_view alt) {
  const std::string folder = in.ButtonsFolderName + "/";
  std::string tag = "<img src=\"" + folder + stem + ".png\"";
  std::string srcset;
  for (const int d : in.Densities) {
    if (d == 1) continue;
    const std::string x = to_string(d) + "x";
    srcset += (srcset.empty() ? "" : ", ") + folder + stem + "@" + x + ".png " + x;
  }
  if (!srcset.empty()) tag += Quoted("srcset", srcset);
  return tag + Quoted("alt", alt) + " width=\"" + to_string(in.PictureWidth) + "\" height=\"" +
         to_string(in.PictureHeight) + "\">";
}

// One list item: the link (or, without a URL, a plain span) holding the
// normal picture and the mouse-over picture.
std::string Item(const HtmlCodeInput& in, std::size_t i) {
  const NavItem& item = in.Entries[i];
  const bool link = !item.URL.empty();
  const std::string& alt = !item.Alt.empty()       ? item.Alt
                           : !item.Caption.empty() ? item.Caption
                           : link                  ? item.URL
                                                   : item.Alt;
  const std::string current =
      in.CurrentEntry == i ? std::string(" aria-current=\"page\"") : std::string();
  std::string line = "<li>";
  if (link) {
    line += "<a" + Quoted("href", item.URL);
    if (!item.Target.empty()) line += Quoted("target", item.Target);
    line += current + '>';
  } else {
    line += "<span" + current + '>';
  }
  line += Picture(in, "normal_" + to_string(i), alt);
  line += Picture(in, "over_" + to_string(i), "");
  line += link ? "</a></li>" : "</span></li>";
  return line;
}

void AddBar(Lines& out, const HtmlCodeInput& in) {
  out.push_back("<nav class=\"" + ModernBarClass(in) + "\">");
  out.push_back("<ul>");
  if (in.Horizontal || in.Vertical) {
    for (std::size_t i = 0; i < in.Entries.size(); ++i) out.push_back(Item(in, i));
  }
  out.push_back("</ul>");
  out.push_back("</nav>");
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
  out.push_back("<html lang=\"en\">");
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
      "body" + bar + "-page > main > h1 {",
      "  position: absolute;",
      "  width: 1px;",
      "  height: 1px;",
      "  margin: -1px;",
      "  overflow: hidden;",
      "  clip-path: inset(50%);",
      "  white-space: nowrap;",
      "}",
  };
  return JoinLinesCrLf(lines);
}

}  // namespace glintex
