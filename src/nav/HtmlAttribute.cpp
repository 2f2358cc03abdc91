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

}  // namespace glintex
