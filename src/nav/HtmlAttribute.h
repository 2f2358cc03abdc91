#pragma once
// Text placed inside a double-quoted HTML attribute value of a generated
// page. The page declares ISO-8859-1, so only ASCII may pass as it stands.
#include <string>
#include <string_view>

namespace glintex {

// '"' becomes "&quot;", every non-ASCII character of the UTF-8 text becomes a
// decimal character reference ("&#233;"; an invalid byte sequence becomes
// "&#65533;"); everything else, '&' and '<' included, is kept as typed.
std::string EscapeHtmlAttribute(std::string_view utf8);

// Text placed between tags: as EscapeHtmlAttribute, and '&', '<' and '>'
// become "&amp;", "&lt;" and "&gt;" so the text can never be markup.
std::string EscapeHtmlText(std::string_view utf8);

}  // namespace glintex
