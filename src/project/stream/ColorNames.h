#pragma once
// The platform's colour identifiers as component streams and project files
// store them ("clNavy", "clWindowText", ...). Standard colours carry their
// 0x00BBGGRR value; system colours map to fixed values (see picture/Color.h).
// Names compare without regard to ASCII case.
#include <cstdint>
#include <optional>
#include <string_view>

#include "picture/Color.h"

namespace glintex {

// The colour of an identifier; nullopt for an unknown name and for clNone
// and clDefault, which name no colour.
std::optional<Color> ColorFromIdent(std::string_view ident);

// The standard colour name for a colour value ("clWhite" for 0xFFFFFF);
// nullopt when the colour has none. System colour names are never returned.
std::optional<std::string_view> IdentFromColor(Color color);

// A colour stored as an integer: 0..0xFFFFFF as it is; a system colour
// reference (0x80000000 or 0xFF000000 plus the system colour's number) as
// that system colour's fixed value; nullopt for anything else.
std::optional<Color> ColorFromStoredInteger(std::int64_t value);

}  // namespace glintex
