#pragma once
// The modern markup of a bar: a <nav> holding a list of links, each with its
// normal and its mouse-over picture, and a style sheet that shows the
// mouse-over picture while the pointer rests on a button or the keyboard
// focus is on it. No script, no inline style, no event-handler attribute, so
// the bar works under a strict Content-Security-Policy, by keyboard and for
// screen readers. The style sheet lies in the picture folder beside the
// pictures and is scoped to the bar by the folder's name, so two bars on one
// page never meet.
//
// Layout: one row (Horizontal) or one column (Vertical), each button
// followed by a gap of Space pixels, the last one too; neither checked gives
// an empty list. A row wider than the screen wraps onto further rows. With
// densities beyond 1x each picture names its denser files in srcset; sizes
// stay in CSS pixels. The current entry's link carries aria-current="page"
// and shows its mouse-over picture without hover. The page form sits at the top left of a page in the page
// colour, as the classic page does; its main region holds the page title as
// a heading for screen readers only.
#include <string>
#include <string_view>
#include <vector>

#include "nav/HtmlCodeInput.h"

namespace glintex {

// The style sheet's file name inside the picture folder.
inline constexpr std::string_view kModernStyleSheetName = "glintex.css";

// The class that scopes the bar's rules: "glintex-" + ButtonsFolderName.
std::string ModernBarClass(const HtmlCodeInput& input);

// The code form (a <link> to the style sheet and the <nav>) or, with
// FullPageMode, a complete HTML5 page. Attribute values are escaped with
// EscapeHtmlAttribute. A picture's alternate text is the entry's Alt, else
// its Caption, else (for a link) its URL, so no link is left without a name;
// the mouse-over picture has alt="" so it is not read twice. An entry
// without a URL is no link and takes no keyboard focus. Throws
// std::invalid_argument when ButtonsFolderName is not valid.
std::vector<std::string> BuildModernLines(const HtmlCodeInput& input);

// The style sheet for `input`'s bar, lines ended by CR LF.
std::string BuildModernStyleSheet(const HtmlCodeInput& input);

}  // namespace glintex
