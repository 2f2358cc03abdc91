#pragma once
// Lenient UTF-8 decoding for drawing and escaping text: every ill-formed sequence (stray
// continuation bytes, truncated or overlong sequences, surrogates, values
// above U+10FFFF) becomes one U+FFFD per maximal invalid subpart, the way the
// Unicode standard recommends, so a damaged caption still draws something.
#include <cstddef>
#include <string_view>

namespace glintex {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. `pos` must be below
// text.size(). No allocation; O(1) per call.
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace glintex
