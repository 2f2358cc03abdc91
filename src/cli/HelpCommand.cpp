// glintex-cli help: the list of commands, and the manual pages and the bash
// completion made from it (the build installs these three files).
#include <iostream>

#include "cli/BashCompletion.h"
#include "cli/Command.h"
#include "cli/HelpText.h"
#include "cli/ManualPages.h"

namespace glintex::cli {
namespace {

int RunHelp(const Args& args) {
  if (args.empty()) {
    PrintHelp(std::cout);
  } else if (args[0] == "--man" && args.size() <= 2) {
    const std::string page = args.size() == 1 ? "glintex-cli" : args[1];
    if (page == "glintex-cli") std::cout << CommandLineManualPage();
    else if (page == "glintex") std::cout << DesktopManualPage();
    else throw UsageError{"there is no manual page \"" + page + "\""};
  } else if (args[0] == "--bash-completion" && args.size() == 1) {
    std::cout << BashCompletionScript();
  } else {
    throw UsageError{"expected nothing, --man [glintex-cli|glintex] or --bash-completion"};
  }
  return 0;
}

const CommandRegistrar kHelp{Command{
    "help",
    "  glintex-cli --help                         the list of commands\n"
    "  glintex-cli help --man [glintex-cli|glintex]\n"
    "                                             the manual page of glintex-cli, or of the\n"
    "                                             desktop program glintex, as roff\n"
    "  glintex-cli help --bash-completion         the bash completion script of glintex-cli",
    1000, RunHelp}};

}  // namespace
}  // namespace glintex::cli
