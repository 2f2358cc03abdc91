// Which texts a page may declare as its language, and the default taken
// from the language of the program's texts.
#include "project/PageLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace glintex {
namespace {

// The cases show the rules. Letters form the first subtag, subtags are joined by single hyphens
// with none empty, and digits may appear in later subtags. Underscores, spaces, quotes, non-ASCII
// letters, a lone "x" and a nine-letter subtag are refused.
TEST(PageLanguageTest, OnlyLanguageTagsAreTaken) {
  struct Case {
    const char* text;
    bool tag;
  };
  const Case cases[] = {
      {"en", true},         {"de", true},          {"pt-BR", true},      {"zh-Hant-TW", true},
      {"gsw", true},        {"sr-Latn-RS", true},  {"es-419", true},     {"x-klingon", true},
      {"", false},          {"e", false},          {"1de", false},       {"de_DE", false},
      {"de-", false},       {"-de", false},        {"de--AT", false},    {"en US", false},
      {"de\"x", false},     {"x", false},          {"de-abcdefghi", false},
      {"\xC3\xA9n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLanguageTag(c.text), c.tag) << c.text;
  EXPECT_FALSE(IsLanguageTag(std::string(64, 'a')));
}

// A locale name becomes a tag by turning "_" into "-" and dropping everything from "." or "@";
// empty, "C" and unparsable names give "en". PageLanguageOr returns the chosen tag unless it is
// empty.
TEST(PageLanguageTest, TheDefaultIsTheLanguageOfTheTexts) {
  struct Case {
    const char* locale;
    const char* tag;
  };
  const Case cases[] = {{"en", "en"},       {"de", "de"},           {"fr_CA", "fr-CA"},
                        {"en_US.UTF-8", "en-US"}, {"de_DE@euro", "de-DE"}, {"", "en"},
                        {"C", "en"},        {"no locale", "en"}};
  for (const Case& c : cases) EXPECT_EQ(LanguageTagOfLocale(c.locale), c.tag) << c.locale;
  EXPECT_EQ(PageLanguageOr("pt-BR", "de"), "pt-BR");
  EXPECT_EQ(PageLanguageOr("", "de"), "de");
}

}  // namespace
}  // namespace glintex
