// glintex-cli help --bash-completion: the script sourced into bash completes
// the commands, each command's options and their words, and files by the
// extension the usage names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliRunner.h"

namespace glintex {
namespace {

using testing::CliRun;
using Words = std::vector<std::string>;

// SetUp saves the script printed by help --bash-completion and fills site with one file per
// extension plus a folder.
class CliBashCompletionTest : public testing::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // GTEST_SKIP inside SetUp skips the test body as well.
    if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "bash is not installed";
    const CliRun script = Cli({"help", "--bash-completion"});
    ASSERT_EQ(script.exit, 0) << script.err;
    // Each Complete call sources this file as ../completion.bash from within site.
    std::ofstream(P("completion.bash")) << script.out;
    // Files of every kind the commands name, and a folder to go through.
    std::filesystem::create_directories(P("site/folder"));
    for (const char* name : {"bar.glx", "page.html", "normal.png", "photo.JPG", "de.jez", "notes.txt"}) {
      std::ofstream(P("site/") + name) << "x";
    }
  }

  // What the completion offers in the folder "site" for the command line
  // `words`, the last being the word under the cursor.
  std::set<std::string> Complete(const Words& words) {
    // Does what bash does on Tab: it fills COMP_WORDS and COMP_CWORD, calls _glintex_cli directly,
    // then prints COMPREPLY one entry per line. Running inside site makes the files offered plain
    // names.
    std::string line = "cd " + Quote(P("site")) + " && source ../completion.bash && COMP_WORDS=(";
    for (const std::string& w : words) line += " " + Quote(w);
    // COMP_CWORD is the index of the last word, so words must not be empty.
    line += " ) && COMP_CWORD=" + std::to_string(words.size() - 1) +
            " && _glintex_cli && printf '%s\\n' \"${COMPREPLY[@]}\"";
    // The line is written to a file so that Quote alone does the quoting, with no second shell
    // layer.
    std::ofstream(P("run.bash")) << line << "\n";
    // --norc and --noprofile keep the user's startup files from changing completion behaviour.
    const std::string command = "bash --norc --noprofile " + Quote(P("run.bash")) + " >" +
                                Quote(P("offered.txt")) + " 2>" + Quote(P("errors.txt"));
    EXPECT_EQ(std::system(command.c_str()), 0) << Slurp(P("errors.txt"));
    // Any message on stderr fails the test, even when bash exits with 0.
    EXPECT_EQ(Slurp(P("errors.txt")), "");
    std::set<std::string> offered;
    std::istringstream lines(Slurp(P("offered.txt")));
    for (std::string l; std::getline(lines, l);) {
      // printf with an empty COMPREPLY still prints one blank line, so blank lines are dropped and
      // no offer gives an empty set.
      if (!l.empty()) offered.insert(l);
    }
    return offered;
  }
};

TEST_F(CliBashCompletionTest, OffersEveryCommandOfTheHelp) {
  const CliRun help = Cli({"--help"});
  const std::set<std::string> offered = Complete({"glintex-cli", ""});
  std::istringstream lines(help.out);
  std::set<std::string> commands;
  for (std::string line; std::getline(lines, line);) {
    // Usage lines begin with two spaces and "glintex-cli ", which is 14 characters; substr(14)
    // leaves the command as the first word.
    if (line.rfind("  glintex-cli ", 0) != 0) continue;
    std::istringstream words(line.substr(14));
    std::string command;
    words >> command;
    commands.insert(command);
  }
  ASSERT_TRUE(commands.count("export")) << help.out;
  // Completion must offer exactly the commands the help lists, with none extra and none missing.
  EXPECT_EQ(offered, commands);
  // The word under the cursor filters commands by prefix.
  EXPECT_EQ(Complete({"glintex-cli", "la"}), std::set<std::string>{"language"});
}

TEST_F(CliBashCompletionTest, OffersOptionsWordsAndFilesByWhatTheUsageNames) {
  struct Case {
    Words words;
    std::set<std::string> offered;
  };
  // Each expected set lists the files whose extension fits the usage, plus "folder" to go through.
  // photo.JPG is offered with normal.png for convert, so an upper-case extension still matches,
  // while notes.txt is never offered.
  const Case cases[] = {
      {{"glintex-cli", "export", "--p"}, {"--page-language", "--pictures"}},
      {{"glintex-cli", "export", "--pictures", ""}, {"files", "sheet"}},
      {{"glintex-cli", "code", "bar.glx", "--format", ""}, {"png", "webp"}},
      {{"glintex-cli", "export", "--markup", "modern", ""}, {"bar.glx", "folder"}},
      {{"glintex-cli", "export", "bar.glx", ""}, {"page.html", "folder"}},
      {{"glintex-cli", "export", "bar.glx", "page.html", "--v"}, {"--verbose"}},
      {{"glintex-cli", "code", "bar.glx", ""}, {"folder"}},
      {{"glintex-cli", "project", ""}, {"create", "show"}},
      {{"glintex-cli", "project", "create", "new.glx", "--over", ""}, {"normal.png", "folder"}},
      {{"glintex-cli", "project", "create", "new.glx", "--align", "l"}, {"left"}},
      {{"glintex-cli", "language", "check", ""}, {"de.jez", "folder"}},
      {{"glintex-cli", "convert", ""}, {"normal.png", "photo.JPG", "folder"}},
      {{"glintex-cli", "button", "-o", ""}, {"normal.png", "folder"}},
      {{"glintex-cli", "help", "--man", ""}, {"glintex-cli", "glintex"}},
  };
  for (const Case& c : cases) {
    // Joins the words only to name the failing case in the message.
    std::string line;
    for (const std::string& w : c.words) line += w + " ";
    EXPECT_EQ(Complete(c.words), c.offered) << line;
  }
}

}  // namespace
}  // namespace glintex
