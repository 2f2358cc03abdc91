#pragma once
// The steps of `glintex-cli edit`. Each STEP is one argument: a name and its
// words separated by blanks ("undo", "open some file.png"). Every kind of
// step lives in a file of its own and registers itself with a static
// EditStepRegistrar, so a new step never touches the command. All steps are
// parsed before the first one runs: a wrong step stops the command before
// anything is read or written.
#include <functional>
#include <string>
#include <vector>

namespace glintex::cli {

class EditSession;

// One step as given on the command line.
struct StepText {
  std::string argument;            // the whole argument
  std::vector<std::string> words;  // split at blanks; words[0] is the name
  std::string rest;                // what follows the name, outer blanks removed

  // Throws UsageError unless the step has exactly `count` words after its name.
  void ExpectWords(std::size_t count) const;
  // Throws UsageError unless something (a file name) follows the name.
  const std::string& ExpectRest(const char* what) const;
};

// What a parsed step does when its turn comes; throws UsageError (the steps
// do not fit together) or std::runtime_error (a file or the editor refused).
using EditAction = std::function<void(EditSession&)>;

struct EditStep {
  std::string name;   // first word of the step
  std::string usage;  // e.g. "open FILE", shown by --help
  std::string help;   // what it does; lines of at most 54 characters apart by '\n'
  int order;          // position in the --help listing
  // Checks the step's words and returns what it does; throws UsageError.
  EditAction (*parse)(const StepText& step);
};

std::vector<EditStep>& EditSteps();

struct EditStepRegistrar {
  explicit EditStepRegistrar(EditStep step);
};

// Parses one STEP argument by the registered steps; throws UsageError for an
// unknown or malformed step.
EditAction ParseEditStep(const std::string& argument);

// The steps' usage and help, in --help order.
std::string EditStepsUsage();

}  // namespace glintex::cli
