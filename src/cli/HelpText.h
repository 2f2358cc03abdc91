#pragma once
// The text of `glintex-cli --help`, made from the registered commands. The
// manual page and the bash completion read the same commands in the same
// order, so none of the three can tell a different story.
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace glintex::cli {

// What glintex-cli does, the sentences under the help's first line.
extern const char* const kProgramSummary;

// The commands in --help order.
std::vector<Command> CommandsInHelpOrder();

// A command's whole usage: its own lines and those it makes when help is shown.
std::string UsageOf(const Command& c);

void PrintHelp(std::ostream& out);

}  // namespace glintex::cli
