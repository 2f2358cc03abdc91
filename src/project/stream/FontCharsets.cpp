/*
 * Maps character-set identifiers to their numbers and back by a linear search of one fixed table
 * of 18 pairs. Each name and each number occurs once in it, so either direction has at most one
 * answer.
 */
#include "project/stream/FontCharsets.h"

#include <array>

#include "base/TextEncoding.h"

namespace glintex {
namespace {

struct NamedCharset {
  std::string_view name;
  int charset;
};

constexpr std::array<NamedCharset, 18> kCharsets = {{
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

}  // namespace

std::optional<int> CharsetFromIdent(std::string_view ident) {
  for (const NamedCharset& c : kCharsets) {
    if (EqualsIgnoreAsciiCase(c.name, ident)) return c.charset;
  }
  return std::nullopt;
}

std::optional<std::string_view> IdentFromCharset(int charset) {
  for (const NamedCharset& c : kCharsets) {
    // The returned view points into the static table, so it stays valid for the whole program: 204
    // gives "RUSSIAN_CHARSET", while 100 gives nullopt.
    if (c.charset == charset) return c.name;
  }
  return std::nullopt;
}

}  // namespace glintex
