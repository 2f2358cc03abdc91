#include "lang/LanguageTexts.h"

#include <cctype>

namespace glintex {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

LanguageTexts::Key LanguageTexts::MakeKey(std::string_view section, std::string_view key) {
  return {Lower(section), Lower(key)};
}

std::string LanguageTexts::Text(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  if (auto it = overrides_.find(MakeKey(section, key)); it != overrides_.end()) {
    return it->second;
  }
  const std::string s = Lower(section);
  const std::string k = Lower(key);
  for (const LanguageEntry& e : BuiltInTexts()) {
    if (Lower(e.section) == s && Lower(e.key) == k) return std::string(e.defaultText);
  }
  return std::string(fallback);
}

void LanguageTexts::SetOverride(std::string_view section, std::string_view key,
                                std::string text) {
  overrides_[MakeKey(section, key)] = std::move(text);
}

}  // namespace glintex
