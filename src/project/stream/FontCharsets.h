#pragma once
// The platform's character-set identifiers as component streams store a
// font's "Font.Charset" ("DEFAULT_CHARSET", "ANSI_CHARSET", ...). Names
// compare without regard to ASCII case.
#include <optional>
#include <string_view>

namespace glintex {

// The character-set number of an identifier; nullopt for an unknown name.
std::optional<int> CharsetFromIdent(std::string_view ident);

// The identifier of a character-set number; nullopt when it has none (the
// platform then stores the number itself).
std::optional<std::string_view> IdentFromCharset(int charset);

}  // namespace glintex
