// glintex(1): the desktop program, which takes one optional argument, the
// project to open at start (src/gui/main.cpp).
#include "cli/ManualPages.h"

namespace glintex::cli {

// Uses the same section layout as glintex-cli(1), but with a single synopsis line, a
// three-paragraph description and no command list. WriteEnvironmentAndFiles adds the environment
// and files sections for the desktop page.
std::string DesktopManualPage() {
  RoffPage page;
  WriteTitle(page, ManualPage::Desktop);
  page.Request(".SH NAME");
  page.Text("glintex - make web navigation bars out of rollover image buttons");
  page.Request(".SH SYNOPSIS");
  page.Synopsis("glintex [FILE.glx]");
  page.Request(".SH DESCRIPTION");
  page.Text(
      "Glintex makes the navigation bars of web pages out of rollover image buttons. You list "
      "the entries of the bar (caption, link, target frame, alternate text), pick a button "
      "size, a template picture for the normal state and one for the mouse-over state, two "
      "caption fonts and an alignment, and export: a PNG picture per button and state, and the "
      "HTML that swaps them when the mouse passes over, as a fragment to paste into a page, as "
      "a complete page, or as a preview in the browser. An entry may open a drop-down of "
      "sub-entries of its own.");
  page.Request(".PP");
  page.Text(
      "Beside that, Glintex has a workshop for the button templates themselves: a gradient "
      "button generator, and a pixel editor with drawing tools, undo, adjustments and effects. "
      "A project is one .glx file. Help > Getting Started (F1) opens an illustrated guide in "
      "the browser.");
  page.Request(".PP");
  // This paragraph tells readers how the desktop program treats its arguments. It should be
  // changed together with the startup code it describes.
  page.Text(
      "With FILE.glx, Glintex opens that project at start. Only the first argument counts; "
      "Qt's own options, such as -platform, are taken out before it.");
  WriteEnvironmentAndFiles(page, ManualPage::Desktop);
  page.Request(".SH \"SEE ALSO\"");
  // In roff, \- (written "\\-" in C++) sets a real minus/hyphen, as command names on manual pages
  // need, rather than a typographic hyphen.
  page.Request(".BR glintex\\-cli (1)");
  return page.Roff();
}

}  // namespace glintex::cli
