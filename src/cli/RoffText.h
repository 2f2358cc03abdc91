#pragma once
// Writing man(7) pages: text escaped so that roff prints it as it stands,
// synopses set in the usual fonts, and long text broken into short input
// lines.
#include <string>
#include <string_view>

namespace glintex::cli {

// Escapes backslashes and hyphens (so options print and paste as ASCII
// minus signs) and writes characters beyond ASCII as \[uXXXX].
std::string RoffEscape(std::string_view text);

// A synopsis such as "glintex-cli info PICTURE [--x N]": options and literal
// words bold, the words to replace (PICTURE, N) italic, no word hyphenated,
// an option kept on the same output line as its value.
std::string RoffSynopsis(const std::string& synopsis);

// A man page being written, one input line at a time.
class RoffPage {
 public:
  // A request line such as ".SH NAME"; its arguments already escaped.
  void Request(const std::string& line);
  // Text already escaped or formatted, as one input line.
  void Line(const std::string& roff);
  // A synopsis (see RoffSynopsis) as one input line, its words not spread out.
  void Synopsis(const std::string& synopsis);
  // Plain text: escaped and broken into input lines of about 78 characters
  // (line breaks in it count as blanks).
  void Text(std::string_view text);

  const std::string& Roff() const { return roff_; }

 private:
  std::string roff_;
};

}  // namespace glintex::cli
