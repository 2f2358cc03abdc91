#pragma once
// The sub-commands of glintex-cli. Each command lives in its own file and
// registers itself with a static CommandRegistrar, so adding a command never
// touches the dispatcher.
#include <string>
#include <vector>

namespace glintex::cli {

using Args = std::vector<std::string>;

struct Command {
  std::string name;   // first word on the command line, e.g. "info"
  std::string usage;  // usage lines shown by --help, without the program name
  int order;          // position in the --help listing
  int (*run)(const Args& args);  // args after the command name; returns the exit code
  // More usage lines made when help is shown (for parts registered by other
  // files); may be null.
  std::string (*moreUsage)() = nullptr;
};

std::vector<Command>& Commands();

struct CommandRegistrar {
  explicit CommandRegistrar(Command c);
};

// Thrown by commands for wrong usage; the dispatcher prints it with the usage.
struct UsageError {
  std::string message;
};

}  // namespace glintex::cli
