#include "cli/RoffText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "cli/SynopsisWords.h"

namespace glintex::cli {
namespace {

constexpr std::size_t kInputLineLength = 78;

// The code point of the UTF-8 sequence at `text[i]`; advances i past it.
// A byte that starts no valid sequence stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i++]);
  std::size_t more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  char32_t c = more == 3 ? byte & 0x07u : more == 2 ? byte & 0x0Fu : more == 1 ? byte & 0x1Fu : byte;
  if (i + more > text.size()) return byte;
  for (std::size_t k = 0; k < more; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0u) != 0x80u) return byte;
    c = (c << 6) | (next & 0x3Fu);
  }
  i += more;
  return c;
}

bool IsReplaceable(const std::string& word) {
  return !word.empty() && (std::isupper(static_cast<unsigned char>(word[0])) || word[0] == '#');
}

bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

std::string InFont(char font, const std::string& text) {
  return std::string("\\f") + font + RoffEscape(text) + "\\fR";
}

// A line that starts with . or ' would be read as a request.
std::string Protected(const std::string& line) {
  return !line.empty() && (line[0] == '.' || line[0] == '\'') ? "\\&" + line : line;
}

}  // namespace

std::string RoffEscape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "\\[u%04X]", static_cast<unsigned>(c));
      out += code;
    }
  }
  return out;
}

std::string RoffSynopsis(const std::string& synopsis) {
  using Kind = SynopsisToken::Kind;
  const std::vector<SynopsisToken> tokens = TokenizeSynopsis(synopsis);
  // \% in front of each run of text between blanks keeps roff from
  // hyphenating it (inside a run it would mark a place to hyphenate).
  std::string out = "\\%";
  bool afterOption = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const SynopsisToken& t = tokens[i];
    if (t.kind == Kind::Blank) {
      const bool valueFollows = i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Word &&
                                !IsOptionWord(tokens[i + 1].text);
      out += afterOption && valueFollows ? "\\ \\%" : " \\%";
      continue;
    }
    afterOption = t.kind == Kind::Word && IsOptionWord(t.text);
    if (t.kind == Kind::Mark) {
      out += RoffEscape(t.text);
    } else if (t.text.front() == '"') {
      // A quoted value: the quotes as they are, the words inside to replace.
      out += "\"" + InFont('I', t.text.substr(1, t.text.size() - 2)) + "\"";
    } else {
      out += InFont(IsReplaceable(t.text) ? 'I' : 'B', t.text);
    }
  }
  return out;
}

void RoffPage::Request(const std::string& line) { roff_ += line + "\n"; }

void RoffPage::Line(const std::string& roff) { roff_ += Protected(roff) + "\n"; }

void RoffPage::Synopsis(const std::string& synopsis) {
  Request(".na");
  Line(RoffSynopsis(synopsis));
  Request(".ad");
}

void RoffPage::Text(std::string_view text) {
  std::string escaped = RoffEscape(text);
  std::replace(escaped.begin(), escaped.end(), '\n', ' ');
  std::size_t start = escaped.find_first_not_of(' ');
  while (start != std::string::npos) {
    std::size_t end = escaped.size();
    if (end - start > kInputLineLength) {
      // Break at a blank, but not after a full stop that ends no sentence:
      // roff takes a line that ends in one as a sentence's end.
      std::size_t blank = escaped.rfind(' ', start + kInputLineLength);
      while (blank != std::string::npos && blank > start && escaped[blank - 1] == '.' &&
             !std::isupper(static_cast<unsigned char>(escaped[blank + 1]))) {
        blank = escaped.rfind(' ', blank - 1);
      }
      if (blank == std::string::npos || blank <= start) {
        blank = escaped.find(' ', start + kInputLineLength);
      }
      if (blank != std::string::npos) end = blank;
    }
    Line(escaped.substr(start, end - start));
    start = escaped.find_first_not_of(' ', end);
  }
}

}  // namespace glintex::cli
