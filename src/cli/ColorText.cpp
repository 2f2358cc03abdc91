/*
 * Converts colours between "#RRGGBB" text and Color. A value read with ParseColorText and printed
 * with ColorText comes back with upper-case digits.
 */
#include "cli/ColorText.h"

#include <cstdio>

namespace glintex::cli {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseColorText(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  int channel[3] = {};
  for (int i = 0; i < 3; ++i) {
    // Channel i sits at characters 1+2i and 2+2i, so "#0080c0" gives 0, 128 and 192.
    const int hi = HexDigit(text[1 + i * 2]);
    const int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = hi * 16 + lo;
  }
  return MakeColor(channel[0], channel[1], channel[2]);
}

std::string ColorText(Color c) {
  // Room for the seven characters and the terminating NUL.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

}  // namespace glintex::cli
