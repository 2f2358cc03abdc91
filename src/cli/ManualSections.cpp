// The ENVIRONMENT and FILES sections of glintex(1) and glintex-cli(1): the
// variables and places the program folder setup, the random source and the
// language download read (src/project/ProgramFolderSetup.cpp and
// ProgramEnvironment.cpp, src/base/RandomSource.cpp, src/lang/LanguageDownload.cpp).
#include <initializer_list>

#include "cli/ManualPages.h"
#include "project/ProgramEnvironment.h"

namespace glintex::cli {
namespace {

// Bit flags. An entry's pages field is kCommandLine, kDesktop, or both ORed together (kBoth is 3).
enum Pages { kCommandLine = 1, kDesktop = 2, kBoth = kCommandLine | kDesktop };

// One .TP item of a section: the term in bold, then its text, listed only on the pages its flags
// name.
struct Entry {
  const char* term;
  const char* text;
  int pages;
};

// Tests the bit of the requested page. For example, a kDesktop (2) entry checked for the command
// line gives 2 & 1 = 0, so it is skipped on glintex-cli(1).
bool IsFor(int pages, ManualPage which) {
  return (pages & (which == ManualPage::CommandLine ? kCommandLine : kDesktop)) != 0;
}

// Entries keep the order they are given in. Those not meant for which are left out, so both pages
// share one list.
void WriteEntries(RoffPage& page, ManualPage which, std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) {
    if (!IsFor(e.pages, which)) continue;
    page.Request(".TP");
    // The term is escaped before it is set in bold, so a hyphen or backslash in it stays literal.
    // The text goes through Text, which escapes it and wraps it at blanks.
    page.Line("\\fB" + RoffEscape(e.term) + "\\fR");
    page.Text(e.text);
  }
}

}  // namespace

void WriteTitle(RoffPage& page, ManualPage which) {
  const char* name = which == ManualPage::CommandLine ? "GLINTEX-CLI" : "GLINTEX";
  // The date and version are joined to string literals at compile time, so GLINTEX_MANUAL_DATE and
  // GLINTEX_VERSION must expand to quoted string literals.
  page.Request(".TH " + RoffEscape(name) + " 1 " GLINTEX_MANUAL_DATE " \"Glintex " GLINTEX_VERSION
               "\" \"User Commands\"");
}

void WriteEnvironmentAndFiles(RoffPage& page, ManualPage which) {
  // Both pages get both section headings. Only the entries inside them differ by page, e.g. TMPDIR
  // appears only in glintex-cli(1).
  page.Request(".SH ENVIRONMENT");
  WriteEntries(page, which, {
      {"GLINTEX_HOME",
       "The program folder, in place of the ones named under FILES. A new program folder gets "
       "the shipped button templates and language files.", kBoth},
      {"XDG_DATA_HOME",
       "When GLINTEX_HOME is not set, the program folder is $XDG_DATA_HOME/glintex (the "
       "variable counts only when it holds an absolute path).", kBoth},
      {"XDG_CONFIG_HOME",
       "The list of recent projects is kept in $XDG_CONFIG_HOME/glintex (the variable counts "
       "only when it holds an absolute path).", kDesktop},
      {"HOME",
       "The home folder in the default places; when it is not set, the home folder of the "
       "user's account.", kBoth},
      {"GLINTEX_SEED",
       "A whole number: the random choices repeat from run to run. They are the names of "
       "exported picture folders and scripts, the spray and the noise effects.", kBoth},
      {"GLINTEX_LANGUAGE_SERVER",
       "The address of the language server, in place of [Language] Server in glintex.cfg.", kBoth},
      {"TMPDIR",
       "Where the project, export and code commands make their throwaway program folders "
       "(default /tmp).", kCommandLine},
  });

  // The FILES paths are built from where the running program finds its installed data, so the page
  // names this install's shipped-files folder and its example and guide.
  const std::string data = ProgramEnvironment::Current().installedData.string() + "/";
  const std::string examples = data + "examples/navigation.glx";
  const std::string guide = data + "guide/getting-started.html";
  // The entries below take c_str() of data, examples and guide. Those strings live until the
  // function returns, so the pointers stay valid while WriteEntries runs.
  page.Request(".SH FILES");
  WriteEntries(page, which, {
      {"~/.local/share/glintex/",
       "The program folder. In its place: GLINTEX_HOME when set, else the executable's folder "
       "when it holds ena.inf (a portable install), else $XDG_DATA_HOME/glintex. It holds the "
       "settings glintex.cfg, the colour dialog's custom colours color.cld, the list of known "
       "buttons folders buttlist.dat, the button templates in Buttons, the language files in "
       "language, and the work folders Laps, Koda, preview, project and temp, which Glintex "
       "empties itself.", kBoth},
      {"~/.config/glintex/Glintexsfiles.hst", "The list of recent projects.", kDesktop},
      {data.c_str(),
       "The shipped files: ena.inf, the button templates and the language files are copied "
       "into a new program folder from here (or from ../share/glintex beside the executable).",
       kBoth},
      {examples.c_str(), "An example project: a bar of five entries.", kBoth},
      {guide.c_str(), "The Getting Started guide.", kBoth},
  });
}

}  // namespace glintex::cli
