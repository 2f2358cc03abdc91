/*
 * Fills a ProgramEnvironment from this process: environment variables copied into strings, the
 * password database as fallback for the home folder, the executable from its /proc link, and both
 * data folders from compile-time macros.
 */
#include "project/ProgramEnvironment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace glintex {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> HomeOfUser() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  // The 16 KiB buffer holds the entry's strings; a lookup needing more fails, leaving home unset.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 ||
      result == nullptr || result->pw_dir == nullptr) {
    return std::nullopt;
  }
  return std::string(result->pw_dir);
}

}  // namespace

ProgramEnvironment ProgramEnvironment::Current() {
  ProgramEnvironment env;
  env.glintexHome = Variable("GLINTEX_HOME");
  env.xdgDataHome = Variable("XDG_DATA_HOME");
  env.xdgConfigHome = Variable("XDG_CONFIG_HOME");
  env.home = Variable("HOME");
  if (!env.home || env.home->empty()) env.home = HomeOfUser();
  std::error_code ec;
  env.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) env.executable.clear();
  env.installedData = GLINTEX_INSTALLED_DATA;
  env.sourceData = GLINTEX_BUILD_DATA;
  return env;
}

}  // namespace glintex
