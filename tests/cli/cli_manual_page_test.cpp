// glintex-cli help --man: the manual pages made from the registry --help
// prints. Every piece of the help must reach glintex-cli(1), and roff must
// read both pages as text where they hold text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliRunner.h"

namespace glintex {
namespace {

using testing::CliRun;

// The text a roff page prints, roughly: requests dropped, escapes undone,
// lines joined and blanks collapsed.
std::string PlainText(const std::string& roff) {
  // PlainText keeps only lines that do not begin with '.', so request lines vanish, and joins the
  // kept lines with a blank.
  std::istringstream in(roff);
  std::string joined;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '.') joined += line + " ";
  }
  // Removes the font switches \fB, \fI and \fR and the escapes \& and \%, so "\fBfoo\fR" becomes
  // "foo".
  static const std::regex kFonts(R"(\\f[BIR]|\\&|\\%)");
  std::string text = std::regex_replace(joined, kFonts, "");
  text = std::regex_replace(text, std::regex(R"(\\ )"), " ");
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  text = std::regex_replace(text, std::regex(R"(\\e)"), "\\");
  // Collapses runs of blanks, so the text is comparable however the lines were joined.
  return std::regex_replace(text, std::regex(" +"), " ");
}

class CliManualPageTest : public testing::CliTest {
 protected:
  // Page checks that the command succeeded and returns the roff source unchanged.
  std::string Page(const std::string& name) {
    const CliRun run = Cli({"help", "--man", name});
    EXPECT_EQ(run.exit, 0) << run.err;
    return run.out;
  }
};

TEST_F(CliManualPageTest, EveryPieceOfTheHelpIsInTheCommandLinePage) {
  const CliRun help = Cli({"--help"});
  ASSERT_EQ(help.exit, 0);
  // This guards against comparing with an empty or different help: the help must hold its list of
  // steps.
  ASSERT_NE(help.out.find("STEP is one of:"), std::string::npos) << help.out;
  const std::string page = PlainText(Page("glintex-cli"));
  // The help's columns are runs of two blanks or more; the page holds what
  // stands between them, each run of text as it is.
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    // Usage lines and the "Commands:" heading are skipped; the page has its own synopsis and
    // section layout.
    if (line.rfind("Usage:", 0) == 0 || line == "Commands:") continue;
    // Runs of two or more blanks become line breaks, so "  --x  does y" gives the pieces "--x" and
    // "does y". The indent gives an empty piece, which is skipped.
    std::istringstream columns(std::regex_replace(line, std::regex("  +"), "\n"));
    for (std::string piece; std::getline(columns, piece);) {
      if (piece.empty()) continue;
      EXPECT_NE(page.find(piece), std::string::npos) << piece;
    }
  }
  // Options also stand by themselves, in the font of options.
  EXPECT_NE(Page("glintex-cli").find("\\fB\\-\\-pictures\\fR"), std::string::npos);
}

TEST_F(CliManualPageTest, TextNeverStartsALineAsARequest) {
  // Only these macro names may start a line with a dot.
  static const std::regex kRequest(R"(^\.(TH|SH|SS|PP|TP|RS|RE|BR|br|na|ad)( .*)?$)");
  for (const char* name : {"glintex-cli", "glintex"}) {
    std::istringstream lines(Page(name));
    for (std::string line; std::getline(lines, line);) {
      // In roff, a line that starts with '.' or '\'' is a request, so any text line starting that
      // way would be swallowed. Each such line must match kRequest.
      if (line.empty() || (line[0] != '.' && line[0] != '\'')) continue;
      EXPECT_TRUE(std::regex_match(line, kRequest)) << name << ": " << line;
    }
  }
}

TEST_F(CliManualPageTest, BothPagesHaveTheirSections) {
  struct Case {
    const char* name;
    const char* title;
    const char* synopsis;
    const char* seeAlso;
  };
  const Case cases[] = {
      {"glintex-cli", ".TH GLINTEX\\-CLI 1 ", "glintex-cli COMMAND [ARGS]", ".BR glintex (1)"},
      {"glintex", ".TH GLINTEX 1 ", "glintex [FILE.glx]", ".BR glintex\\-cli (1)"},
  };
  for (const Case& c : cases) {
    const std::string roff = Page(c.name);
    // rfind with position 0 is a prefix check: the page must begin with its .TH line.
    EXPECT_EQ(roff.rfind(c.title, 0), 0u) << roff.substr(0, 80);
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH ENVIRONMENT",
                                ".SH FILES", ".SH \"SEE ALSO\"", "GLINTEX_HOME", "GLINTEX_SEED",
                                "GLINTEX_LANGUAGE_SERVER", c.seeAlso}) {
      EXPECT_NE(roff.find(section), std::string::npos) << c.name << ": " << section;
    }
    // The synopsis is searched in PlainText because the roff source escapes the hyphen in the
    // program name.
    EXPECT_NE(PlainText(roff).find(c.synopsis), std::string::npos) << c.name;
  }
}

TEST_F(CliManualPageTest, BothPagesRenderWithoutGroffWarnings) {
  // The test is skipped where groff is missing. -ww turns on all warnings and -z discards the
  // rendered output, leaving only the warnings.
  if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
  for (const char* name : {"glintex-cli", "glintex"}) {
    std::ofstream(P("page.1")) << Page(name);
    const std::string check = "groff -man -Tutf8 -ww -z " + Quote(P("page.1")) + " 2>" +
                              Quote(P("warnings.txt"));
    EXPECT_EQ(std::system(check.c_str()), 0) << name;
    // Success alone is not enough: the warnings file must be empty too.
    EXPECT_EQ(Slurp(P("warnings.txt")), "") << name;
  }
}

// Each wrong help request must exit with 2, print nothing on stdout and name the correct form on
// stderr.
TEST_F(CliManualPageTest, WrongHelpWordsAreUsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"help", "--man", "glintex-gui"},
        std::vector<std::string>{"help", "--man", "glintex", "extra"},
        std::vector<std::string>{"help", "--bash-completion", "zsh"},
        std::vector<std::string>{"help", "--html"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.exit, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_NE(run.err.find("glintex-cli help --man"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace glintex
