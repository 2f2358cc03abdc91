/*
 * Keeps the list of registered steps, splits a STEP argument into its name, words and rest, and
 * hands it to the parse function of the step with that name. It also lays out every step's usage
 * and help for --help. Registrars fill the list while statics are initialised; parsing and the
 * usage text read it afterwards.
 */
#include "cli/EditStep.h"

#include <algorithm>
#include <sstream>

#include "cli/Command.h"

namespace glintex::cli {

std::vector<EditStep>& EditSteps() {
  // A function-local static is built on first use, so registrars in other files can push into it
  // whatever order those files' statics start in.
  static std::vector<EditStep> steps;
  return steps;
}

EditStepRegistrar::EditStepRegistrar(EditStep step) { EditSteps().push_back(std::move(step)); }

void StepText::ExpectWords(std::size_t count) const {
  if (words.size() != count + 1) {
    throw UsageError{"step \"" + argument + "\" takes " +
                     (count == 0 ? std::string("no words") : std::to_string(count) + " words") +
                     " after \"" + words[0] + "\""};
  }
}

const std::string& StepText::ExpectRest(const char* what) const {
  if (rest.empty()) throw UsageError{"step \"" + words[0] + "\" needs " + what};
  return rest;
}

EditAction ParseEditStep(const std::string& argument) {
  StepText step{argument, {}, {}};
  std::istringstream in(argument);
  for (std::string word; in >> word;) step.words.push_back(word);
  if (step.words.empty()) throw UsageError{"an empty step"};
  // The rest begins at the first non-blank after the name and ends at the last non-blank: for "
  // open  my pic.png " the name ends at 5, the rest starts at 7 and runs 10 characters, giving "my
  // pic.png".
  const std::size_t start = argument.find(step.words[0]) + step.words[0].size();
  const std::size_t first = argument.find_first_not_of(" \t", start);
  if (first != std::string::npos) {
    step.rest = argument.substr(first, argument.find_last_not_of(" \t") + 1 - first);
  }
  for (const EditStep& known : EditSteps()) {
    // The first registered step with the name wins; a later one with the same name is never
    // reached.
    if (known.name == step.words[0]) return known.parse(step);
  }
  throw UsageError{"unknown step \"" + argument + "\""};
}

std::string EditStepsUsage() {
  std::vector<EditStep> steps = EditSteps();
  std::sort(steps.begin(), steps.end(),
            [](const EditStep& a, const EditStep& b) { return a.order < b.order; });
  // The usage in a column of 20, the help beside it, as the commands show theirs.
  std::string text;
  for (const EditStep& s : steps) {
    std::string line = "                      " + s.usage;
    // A usage too long for its column puts its help on the next line.
    if (line.size() >= 45) line += "\n";
    // The help begins at column 45: the 22 blanks plus "undo" make 26 characters, padded to 45; a
    // line already 45 or longer ends in a newline and gets 45 more blanks, so its help starts in
    // column 45 of the next line.
    line.resize(line.size() >= 45 ? line.size() + 45 : 45, ' ');
    // Each newline in the help is followed by 45 blanks, so its continuation lines stand under its
    // first.
    for (char c : s.help) line += c == '\n' ? "\n" + std::string(45, ' ') : std::string(1, c);
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

}  // namespace glintex::cli
