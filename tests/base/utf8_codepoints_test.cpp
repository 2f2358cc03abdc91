/*
 * Decodes whole byte strings by calling NextCodepoint until the input is used up, then compares
 * the code points. Valid text must come back unchanged. Bad bytes must each become
 * kReplacementChar once per maximal invalid subpart, so the next valid character is not swallowed.
 */
#include "base/Utf8Codepoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glintex {
namespace {

// The loop ends only because NextCodepoint always moves pos forward by at least one byte.
std::u32string DecodeAll(std::string_view s) {
  std::u32string out;
  for (std::size_t pos = 0; pos < s.size();) out.push_back(NextCodepoint(s, pos));
  return out;
}

TEST(Utf8Codepoints, DecodesWellFormedAndReplacesEachMaximalInvalidSubpart) {
  constexpr char32_t R = kReplacementChar;
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // A truncated prefix such as E2 82 is still the start of a valid sequence, so it counts as one
  // subpart. E0 80 is not: E0 must be followed by A0 to BF. So E0 80 AF gives three replacements,
  // one per byte, and ED A0 80 likewise.
  const std::vector<Case> cases = {
      {"Abc", U"Abc"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"\x80", {R}},                            // stray continuation byte
      {"\xFF\xFE", {R, R}},                     // never-valid bytes
      {"\xC3", {R}},                            // truncated at the end
      {"\xE2\x82", {R}},                        // truncated: one replacement for the subpart
      {"\xE2\x82" "A", {R, U'A'}},              // the next character survives
      {"\xC0\xAF", {R, R}},                     // overlong '/'
      {"\xE0\x80\xAF", {R, R, R}},              // overlong three-byte form
      {"\xED\xA0\x80", {R, R, R}},              // surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},       // above U+10FFFF
      {"\xF0\x9F\x98" "\xE2\x82\xAC", {R, U'\u20AC'}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.expected) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace glintex
