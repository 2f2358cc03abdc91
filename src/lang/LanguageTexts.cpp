/*
 * Looks texts up under a lowercased section and key, first among the language file's overrides and
 * then in the built-in index. Also fills "%s" placeholders from a list of parts, in order.
 */
#include "lang/LanguageTexts.h"

#include "base/TextEncoding.h"

namespace glintex {

// Lowercasing both names makes "Main"/"OK" and "main"/"ok" the same key, both in overrides_ and in
// the built-in lookup.
LanguageTexts::Key LanguageTexts::MakeKey(std::string_view section, std::string_view key) {
  return {AsciiLowercase(section), AsciiLowercase(key)};
}

std::string LanguageTexts::Text(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const Key lowered = MakeKey(section, key);
  // An override wins even when its text is empty, so an empty value in the file hides the built-in
  // default.
  if (auto it = overrides_.find(lowered); it != overrides_.end()) return it->second;
  const BuiltInTextIndex& builtIn = BuiltInTextsByName();
  if (auto it = builtIn.find(lowered); it != builtIn.end()) return std::string(it->second);
  return std::string(fallback);
}

void LanguageTexts::SetOverride(std::string_view section, std::string_view key,
                                std::string text) {
  overrides_[MakeKey(section, key)] = std::move(text);
}

// Pattern "%s of %s" with parts {"1","3"} gives "1 of 3", and with just {"1"} gives "1 of %s". The
// search resumes after the replaced "%s" in the pattern, never inside the appended part.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  std::string out;
  auto part = parts.begin();
  std::size_t from = 0;
  while (part != parts.end()) {
    const std::size_t at = pattern.find("%s", from);
    if (at == std::string_view::npos) break;
    out.append(pattern.substr(from, at - from)).append(*part++);
    from = at + 2;
  }
  out.append(pattern.substr(from));
  return out;
}

}  // namespace glintex
