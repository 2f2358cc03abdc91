// glintex-cli guide: the path of the Getting Started guide, the page that
// Help > Getting Started opens, found the same way.
#include <iostream>
#include <stdexcept>

#include "app/GettingStarted.h"
#include "cli/Command.h"

namespace glintex::cli {
namespace {

int RunGuide(const Args& args) {
  if (!args.empty()) throw UsageError{"expected no arguments"};
  const ProgramEnvironment env = ProgramEnvironment::Current();
  const std::filesystem::path page = FindGettingStartedGuide(env);
  if (page.empty()) {
    std::string places;
    for (const auto& place : GettingStartedGuidePlaces(env)) places += "\n  " + place.string();
    throw std::runtime_error("the Getting Started guide is missing; looked in:" + places);
  }
  std::cout << page.string() << '\n';
  return 0;
}

const CommandRegistrar kGuide{Command{
    "guide",
    "  glintex-cli guide                          the path of the Getting Started guide (HTML)",
    100, RunGuide}};

}  // namespace
}  // namespace glintex::cli
