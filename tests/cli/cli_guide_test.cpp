// glintex-cli guide: prints the page Help > Getting Started opens, found
// from where the program itself lies (here, an install moved as a whole).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/CliRunner.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;

class CliGuideTest : public testing::CliTest {
 protected:
  // Runs a copy of glintex-cli placed at `program` with `args`.
  CliRun RunCopy(const fs::path& program, const std::string& args) {
    fs::create_directories(program.parent_path());
    fs::copy_file(GLINTEX_CLI_PATH, program, fs::copy_options::overwrite_existing);
    const std::string command = Quote(program.string()) + " " + args + " >" +
                                Quote(P(".out")) + " 2>" + Quote(P(".err"));
    const int status = std::system(command.c_str());
    CliRun r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(P(".out"));
    r.err = Slurp(P(".err"));
    return r;
  }
};

TEST_F(CliGuideTest, PrintsTheGuideOfTheInstallItRunsFrom) {
  const fs::path guide = fs::path(P("prefix/share/glintex/guide/getting-started.html"));
  fs::create_directories(guide.parent_path());
  std::ofstream(guide) << "<html></html>";

  const CliRun run = RunCopy(P("prefix/bin/glintex-cli"), "guide");
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, guide.string() + "\n");
}

TEST_F(CliGuideTest, ArgumentsAreAUsageError) {
  const CliRun run = Cli({"guide", "extra"});
  EXPECT_EQ(run.exit, 2);
  EXPECT_NE(run.err.find("usage"), std::string::npos);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace glintex
