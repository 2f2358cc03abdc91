// glintex-cli(1): every registered command with the synopses and
// explanations of its usage text, in --help order.
#include "cli/HelpText.h"
#include "cli/ManualPages.h"
#include "cli/UsageLayout.h"

namespace glintex::cli {
namespace {

// Each command gets a subsection. Each usage form becomes a synopsis followed by an indented block
// (.RS to .RE) that holds its explanation and items, so the items line up under the form they
// belong to.
void WriteCommand(RoffPage& page, const Command& command) {
  page.Request(".SS " + RoffEscape(command.name));
  bool first = true;
  for (const UsageForm& form : ReadUsageForms(UsageOf(command))) {
    // The heading already starts a paragraph.
    if (!first) page.Request(".PP");
    first = false;
    page.Synopsis(form.synopsis);
    page.Request(".RS");
    page.Text(form.explanation);
    for (const UsageItem& item : form.items) {
      if (item.explanation.empty()) {
        // A line of its own, such as "STEP is one of:".
        page.Request(".PP");
        page.Text(item.term);
      } else {
        // .TP makes a tagged paragraph: the term is set as a synopsis line and its explanation is
        // indented under it.
        page.Request(".TP");
        page.Synopsis(item.term);
        page.Text(item.explanation);
      }
    }
    page.Request(".RE");
  }
}

}  // namespace

// Builds the page section by section in a fixed order: NAME, SYNOPSIS, DESCRIPTION, COMMANDS, EXIT
// STATUS, then the environment and files sections from WriteEnvironmentAndFiles, then SEE ALSO.
// Returns the whole roff text.
std::string CommandLineManualPage() {
  RoffPage page;
  WriteTitle(page, ManualPage::CommandLine);
  page.Request(".SH NAME");
  page.Text("glintex-cli - build rollover navigation bars and button pictures without a window");
  page.Request(".SH SYNOPSIS");
  page.Synopsis("glintex-cli COMMAND [ARGS]");
  // .br breaks the line so that each of the two synopsis forms stands on a line of its own.
  page.Request(".br");
  page.Synopsis("glintex-cli --help");
  page.Request(".SH DESCRIPTION");
  page.Text(kProgramSummary);
  page.Request(".PP");
  page.Text(
      "glintex-cli runs the core of the desktop program glintex(1) without a window, for batch "
      "builds of navigation bars in a site's build script. The project, export and code "
      "commands work in a throwaway program folder of their own, so runs in parallel never meet "
      "and the user's settings and recent projects are left alone; language list and language "
      "download use the program folder of glintex (see FILES).");
  page.Request(".SH COMMANDS");
  // Commands come in the same order as in the --help listing.
  for (const Command& command : CommandsInHelpOrder()) WriteCommand(page, command);
  page.Request(".SH \"EXIT STATUS\"");
  page.Request(".TP");
  // The C++ text "\\fB0\\fR" becomes roff \fB0\fR, which sets the exit code in bold and then
  // switches back to roman.
  page.Line("\\fB0\\fR");
  page.Text("Success.");
  page.Request(".TP");
  page.Line("\\fB1\\fR");
  page.Text(
      "An error: a file that cannot be read or written, a picture or project that is not "
      "valid, a failed download, or a language file that is not complete (language check). "
      "The reason is printed on the standard error.");
  page.Request(".TP");
  page.Line("\\fB2\\fR");
  page.Text(
      "Wrong usage: no command (the list of commands is printed), an unknown command, or a "
      "missing or wrong argument (the command's usage is printed on the standard error).");
  WriteEnvironmentAndFiles(page, ManualPage::CommandLine);
  page.Request(".SH \"SEE ALSO\"");
  page.Request(".BR glintex (1)");
  return page.Roff();
}

}  // namespace glintex::cli
