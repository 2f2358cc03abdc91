#include "nav/HtmlAttribute.h"

#include <gtest/gtest.h>

namespace glintex {
namespace {

TEST(EscapeHtmlAttributeTest, QuotesAndNonAsciiBecomeReferences) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Home page", "Home page"},
      {"index.html?a=1&b=<2>'", "index.html?a=1&b=<2>'"},  // kept as typed
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"caf\xC3\xA9", "caf&#233;"},                        // 2-byte UTF-8
      {"\xE2\x82\xAC 5", "&#8364; 5"},                      // 3-byte
      {"\xF0\x9F\x98\x80", "&#128512;"},                    // 4-byte
      {"\xC2\xA0", "&#160;"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EscapeHtmlAttribute(in), out) << in;
}

TEST(EscapeHtmlAttributeTest, InvalidUtf8BecomesReplacementCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xE9!", "caf&#65533;!"},                      // a Latin-1 byte alone
      {"\xC3", "&#65533;"},                              // cut short at the end
      {"\xE2\x82\"", "&#65533;&quot;"},                  // cut short before a quote
      {"\xC0\xAF", "&#65533;&#65533;"},                  // overlong '/'
      {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},      // a surrogate
      {"\xF4\x90\x80\x80", "&#65533;&#65533;&#65533;&#65533;"},  // above U+10FFFF
      {"\x80\xBF", "&#65533;&#65533;"},                  // stray continuation bytes
      {"\xFF", "&#65533;"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(EscapeHtmlAttribute(in), out);
}

}  // namespace
}  // namespace glintex
