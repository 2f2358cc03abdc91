/*
 * Splits a synopsis line into word, blank and mark tokens, then reduces them to a shape for the
 * completion. ShapeOf tokenizes first, drops the blanks and joins "a|b" into one choice word. It
 * skips a leading "glintex-cli" and lets each option take the next token as its value when that
 * token is a non-option word or "...".
 */
#include "cli/SynopsisWords.h"

#include <utility>

namespace glintex::cli {
namespace {

bool IsMark(char c) { return c == '[' || c == ']' || c == '|'; }

bool IsOption(const std::string& word) {
  // "--" and "-" on their own are not options; "--x" and "-o" are.
  if (word.rfind("--", 0) == 0) return word.size() > 2;
  return word.size() > 1 && word[0] == '-';
}

}  // namespace

std::vector<SynopsisToken> TokenizeSynopsis(const std::string& synopsis) {
  using Kind = SynopsisToken::Kind;
  std::vector<SynopsisToken> tokens;
  std::size_t i = 0;
  // Each pass takes one token from i to end and resumes at end, so the tokens cover the whole line
  // with no gap.
  while (i < synopsis.size()) {
    const char c = synopsis[i];
    std::size_t end = i + 1;
    Kind kind = Kind::Word;
    if (c == ' ') {
      // A run of blanks is one Blank token.
      end = synopsis.find_first_not_of(' ', i);
      kind = Kind::Blank;
    } else if (IsMark(c)) {
      kind = Kind::Mark;
    } else if (synopsis.compare(i, 3, "...") == 0) {
      // Checked before the word case, so a word never starts with the dots.
      end = i + 3;
      kind = Kind::Mark;
    } else if (c == '"') {
      const std::size_t close = synopsis.find('"', i + 1);
      // An unclosed quote runs to the end of the line.
      end = close == std::string::npos ? std::string::npos : close + 1;
    } else {
      end = synopsis.find_first_of(" []|\"", i);
      // "MODE..." and "[X,Y]...": the dots are a mark of their own.
      const std::size_t dots = synopsis.find("...", i);
      // Only dots after the word's first character cut it, so the token is never empty: "MODE..."
      // gives "MODE", then the mark "...".
      if (dots != std::string::npos && dots > i && (end == std::string::npos || dots < end)) end = dots;
    }
    if (end == std::string::npos) end = synopsis.size();
    tokens.push_back(SynopsisToken{kind, synopsis.substr(i, end - i)});
    i = end;
  }
  return tokens;
}

SynopsisShape ShapeOf(const std::string& synopsis) {
  using Kind = SynopsisToken::Kind;
  std::vector<SynopsisToken> tokens;
  for (SynopsisToken& t : TokenizeSynopsis(synopsis)) {
    if (t.kind != Kind::Blank) tokens.push_back(std::move(t));
  }
  // "a|b" is one word to the shape: a choice.
  std::vector<SynopsisToken> joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Joins only when a word stands on both sides: "[", "--markup", "classic", "|", "modern", "]"
    // gives the word "classic|modern"; ++i consumes the right-hand word.
    if (tokens[i].text == "|" && !joined.empty() && joined.back().kind == Kind::Word &&
        i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Word) {
      joined.back().text += "|" + tokens[++i].text;
    } else {
      joined.push_back(tokens[i]);
    }
  }
  SynopsisShape shape;
  for (std::size_t i = 0; i < joined.size(); ++i) {
    if (joined[i].kind != Kind::Word || (i == 0 && joined[i].text == "glintex-cli")) continue;
    if (!IsOption(joined[i].text)) {
      shape.words.push_back(joined[i].text);
      continue;
    }
    SynopsisOption option{joined[i].text, ""};
    // A bracket after an option means no value: "--x N]" gives value "N", while "[--verbose]"
    // gives none.
    if (i + 1 < joined.size() && !IsOption(joined[i + 1].text) &&
        (joined[i + 1].kind == Kind::Word || joined[i + 1].text == "...")) {
      option.value = joined[++i].text;
    }
    shape.options.push_back(option);
  }
  return shape;
}

}  // namespace glintex::cli
