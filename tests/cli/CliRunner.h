#pragma once
// Runs the built glintex-cli the way a user or a build script does, in a
// throwaway folder of its own, and captures its exit code, stdout and stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glintex::testing {

struct CliRun {
  int exit = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("glintex-cli-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs glintex-cli with `args` inside the test folder; `environment` is
  // put in front of the command ("NAME=value ...").
  CliRun Cli(const std::vector<std::string>& args, const std::string& environment = "") {
    std::string command = "cd " + Quote(dir_.string()) + " && " + environment + " " +
                          Quote(GLINTEX_CLI_PATH);
    for (const auto& a : args) command += " " + Quote(a);
    command += " >" + Quote((dir_ / ".stdout").string()) + " 2>" +
               Quote((dir_ / ".stderr").string());
    const int status = std::system(command.c_str());
    CliRun r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(dir_ / ".stdout");
    r.err = Slurp(dir_ / ".stderr");
    std::filesystem::remove(dir_ / ".stdout");
    std::filesystem::remove(dir_ / ".stderr");
    return r;
  }

  std::string P(const std::string& name) const { return (dir_ / name).string(); }

  static std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }
  static std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
};

}  // namespace glintex::testing
