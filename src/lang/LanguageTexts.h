#pragma once
// The texts in force: the built-in defaults, replaced key by key from the
// chosen language file. Sections and keys are compared without case. A
// missing file, section or key gives the built-in text; an empty value in the
// file gives an empty text.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "lang/BuiltInTexts.h"

namespace glintex {

class LanguageTexts {
 public:
  // The text for section/key: the language file's value when it has one,
  // else the built-in default, else `fallback`.
  std::string Text(std::string_view section, std::string_view key,
                   std::string_view fallback = {}) const;
  // The text of a table entry.
  std::string Text(const LanguageEntry& entry) const {
    return Text(entry.section, entry.key, entry.defaultText);
  }

  // Replaces the file values (from a language file already read).
  void SetOverride(std::string_view section, std::string_view key, std::string text);
  bool HasOverride(std::string_view section, std::string_view key) const {
    return overrides_.count(MakeKey(section, key)) != 0;
  }
  void ClearOverrides() { overrides_.clear(); }

 private:
  using Key = std::pair<std::string, std::string>;
  static Key MakeKey(std::string_view section, std::string_view key);
  std::map<Key, std::string> overrides_;
};

// `pattern` with each "%s" replaced by the next of `parts`, in order. A "%s"
// beyond the parts stays as it is; parts beyond the last "%s" are left out.
// A part is never searched again, so a "%s" inside it stays.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace glintex
