#pragma once
// What start-up looks at to find the program's folders: a few environment
// variables, the path of the running executable and the compiled-in data
// folders. A plain value so that tests can describe any situation.
#include <filesystem>
#include <optional>
#include <string>

namespace glintex {

struct ProgramEnvironment {
  std::optional<std::string> glintexHome;    // $GLINTEX_HOME
  std::optional<std::string> xdgDataHome;    // $XDG_DATA_HOME
  std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
  std::optional<std::string> home;           // $HOME, or the home folder of the user
  std::filesystem::path executable;          // empty when unknown
  std::filesystem::path installedData;       // <prefix>/share/glintex as configured
  std::filesystem::path sourceData;          // the build tree's complete data/ folder (templates painted)

  // The environment of this process (/proc/self/exe for the executable).
  static ProgramEnvironment Current();
};

}  // namespace glintex
