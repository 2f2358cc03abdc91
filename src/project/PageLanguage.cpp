/*
 * Checks and derives the tag an exported page declares: IsLanguageTag validates,
 * LanguageTagOfLocale turns a locale name into a tag with "en" as fallback, and PageLanguageOr
 * prefers the project's own choice.
 */
#include "project/PageLanguage.h"

#include <cctype>

namespace glintex {
namespace {

constexpr std::size_t kMaxTagLength = 63;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool IsLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > kMaxTagLength) return false;
  bool first = true;
  bool privateUse = false;
  // Walks the tag one dash-separated subtag at a time, cutting each off the front: "pt-BR" is
  // checked as "pt", then "BR".
  while (true) {
    const std::size_t dash = tag.find('-');
    const std::string_view subtag = tag.substr(0, dash);
    if (subtag.empty() || subtag.size() > 8) return false;
    for (const char c : subtag) {
      if (!IsAsciiAlnum(c)) return false;
    }
    if (first) {
      privateUse = subtag == "x" || subtag == "X" || subtag == "i" || subtag == "I";
      if (!privateUse) {
        if (subtag.size() < 2) return false;
        for (const char c : subtag) {
          if (!IsAsciiLetter(c)) return false;
        }
      }
    }
    // A lone "x" or "i" has no subtag after it and is rejected, while "x-abc" passes.
    if (dash == std::string_view::npos) return !(first && privateUse);
    tag.remove_prefix(dash + 1);
    first = false;
  }
}

std::string LanguageTagOfLocale(std::string_view locale) {
  // "fr_CA.UTF-8@euro": the part before the encoding and modifier.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string tag(locale);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  // "fr_CA.UTF-8" becomes "fr-CA", while "C" or an empty name fails the check and gives "en".
  return IsLanguageTag(tag) ? tag : std::string("en");
}

std::string PageLanguageOr(const std::string& chosen, std::string_view textsLocale) {
  return chosen.empty() ? LanguageTagOfLocale(textsLocale) : chosen;
}

}  // namespace glintex
