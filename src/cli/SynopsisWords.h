#pragma once
// The words of a synopsis line such as
//   glintex-cli export FILE.glx PAGE.html [--markup classic|modern] [--verbose]
// told apart for the bash completion: the options with the value each takes,
// and the other words in order.
#include <string>
#include <vector>

namespace glintex::cli {

// One piece of a synopsis: a word, a blank, or one of the marks [ ] | " ...
struct SynopsisToken {
  enum class Kind { Word, Blank, Mark };
  Kind kind;
  std::string text;
};

// Splits a synopsis into tokens; a quoted text is one Word with its quotes.
std::vector<SynopsisToken> TokenizeSynopsis(const std::string& synopsis);

struct SynopsisOption {
  std::string name;   // "--markup", "-o"
  std::string value;  // "classic|modern", "OUT.png"; empty for an option without a value
};

struct SynopsisShape {
  std::vector<std::string> words;  // the words after glintex-cli that are no option nor value
  std::vector<SynopsisOption> options;
};

// An option takes the word that follows it, unless a bracket comes first.
SynopsisShape ShapeOf(const std::string& synopsis);

}  // namespace glintex::cli
