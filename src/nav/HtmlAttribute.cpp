/*
 * Escapes UTF-8 text for the generated pages: EscapeHtmlText replaces '&', '<' and '>' with
 * entities and then hands its result to EscapeHtmlAttribute, which quotes '"' and writes each
 * non-ASCII code point as a decimal reference.
 */
#include "nav/HtmlAttribute.h"

#include <cstdint>
#include <string>

#include "base/Utf8Codepoints.h"

namespace glintex {

std::string EscapeHtmlAttribute(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = NextCodepoint(utf8, pos);
    if (c == '"') {
      out += "&quot;";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ';';
    }
  }
  return out;
}

std::string EscapeHtmlText(std::string_view utf8) {
  std::string safe;
  safe.reserve(utf8.size());
  for (const char c : utf8) {
    if (c == '&') {
      safe += "&amp;";
    } else if (c == '<') {
      safe += "&lt;";
    } else if (c == '>') {
      safe += "&gt;";
    } else {
      safe += c;
    }
  }
  // The text pass must come first: a reversed order would turn the '&' of each "&#233;" into
  // "&amp;".
  return EscapeHtmlAttribute(safe);
}

}  // namespace glintex
