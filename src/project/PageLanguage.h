#pragma once
// The language an exported page declares (`<html lang>`), so screen readers
// pronounce its captions right and search engines file it under the right
// language. A project setting: empty means the language of Glintex's texts.
#include <string>
#include <string_view>

namespace glintex {

// True for a language tag as HTML's lang takes it (BCP 47 form): subtags of
// 1 to 8 letters or digits joined by "-", the first 2 to 8 letters ("en",
// "de", "pt-BR", "zh-Hant-TW", "gsw"), or "x" / "i" before private subtags;
// at most 63 characters. Nothing else may reach the page's markup.
bool IsLanguageTag(std::string_view tag);

// The tag for a locale name of a language file ("de", "fr_CA", "en_US.UTF-8"):
// its language and region joined by "-"; "en" when it names none.
std::string LanguageTagOfLocale(std::string_view locale);

// The page's language: `chosen` when given, else that of `textsLocale`.
std::string PageLanguageOr(const std::string& chosen, std::string_view textsLocale);

}  // namespace glintex
