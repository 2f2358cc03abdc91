// glintex-cli: the headless front end. Dispatches to the registered commands;
// errors go to stderr with a non-zero exit.
#include <exception>
#include <iostream>
#include <utility>

#include "cli/Command.h"
#include "cli/HelpText.h"

namespace glintex::cli {

std::vector<Command>& Commands() {
  // A function-local static is built on first call, so a CommandRegistrar run during static
  // initialization finds the list ready.
  static std::vector<Command> commands;
  return commands;
}

CommandRegistrar::CommandRegistrar(Command c) { Commands().push_back(std::move(c)); }

}  // namespace glintex::cli

int main(int argc, char** argv) {
  using namespace glintex::cli;
  Args args(argv + 1, argv + argc);
  // No arguments prints help and exits 2; "--help" or "-h" exits 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintHelp(std::cout);
    return args.empty() ? 2 : 0;
  }
  // The first command with a matching name runs, given the arguments after the name.
  for (const Command& c : Commands()) {
    if (c.name != args[0]) continue;
    try {
      return c.run(Args(args.begin() + 1, args.end()));
    } catch (const UsageError& e) {
      std::cerr << "glintex-cli " << c.name << ": " << e.message << "\nusage:\n" << UsageOf(c) << "\n";
      return 2;
    } catch (const std::exception& e) {
      std::cerr << "glintex-cli " << c.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  // No command matched.
  std::cerr << "glintex-cli: unknown command \"" << args[0] << "\" (see glintex-cli --help)\n";
  return 2;
}
