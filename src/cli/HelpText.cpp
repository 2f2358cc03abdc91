/*
 * Builds the --help text from the command registry. CommandsInHelpOrder copies the registered
 * commands and sorts them by their order field. UsageOf joins each command's fixed usage with what
 * its moreUsage callback returns. PrintHelp writes the header and the summary, then one usage
 * block per command.
 */
#include "cli/HelpText.h"

#include <algorithm>

namespace glintex::cli {

const char* const kProgramSummary =
    "Builds rollover navigation bars and button pictures without a window.\n"
    "Colours are written #RRGGBB.";

std::vector<Command> CommandsInHelpOrder() {
  std::vector<Command> commands = Commands();
  // Stable: commands of the same order keep the order they registered in.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const Command& a, const Command& b) { return a.order < b.order; });
  return commands;
}

std::string UsageOf(const Command& c) {
  // moreUsage is tested before it is called, so a command without it shows only its own usage
  // lines.
  return c.moreUsage ? c.usage + "\n" + c.moreUsage() : c.usage;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: glintex-cli COMMAND [ARGS]\n" << kProgramSummary << "\n\nCommands:\n";
  for (const Command& c : CommandsInHelpOrder()) out << UsageOf(c) << "\n";
}

}  // namespace glintex::cli
