#include "base/Utf8Codepoints.h"

#include <cstdint>

namespace glintex {

char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
  const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byteAt(pos++);
  if (lead < 0x80) return lead;

  // Allowed range of the first continuation byte, which rules out overlong
  // forms, surrogates and values above U+10FFFF.
  int more = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    cp = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    cp = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementChar;  // continuation byte or a lead that is never valid
  }

  for (int i = 0; i < more; ++i) {
    if (pos >= text.size()) return kReplacementChar;
    const std::uint8_t b = byteAt(pos);
    if (b < low || b > high) return kReplacementChar;  // b starts the next sequence
    cp = (cp << 6) | (b & 0x3Fu);
    ++pos;
    low = 0x80;
    high = 0xBF;
  }
  return cp;
}

}  // namespace glintex
