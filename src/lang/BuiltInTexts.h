#pragma once
// Every text of the user interface with its built-in English default, per
// window in the order the window applies them. Language files replace the
// texts by section and key; widgets never hard-code a caption.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintex {

struct LanguageEntry {
  std::string_view window;       // "MainForm", "EntryDialog", ...
  std::string_view section;      // section of the language file
  std::string_view key;          // key within the section
  std::string_view defaultText;  // the built-in English text, exactly
  std::string_view target;       // control name(s), "caption", or a role (see the table)
};

std::span<const LanguageEntry> BuiltInTexts();
// The entries of one window, in the order it applies them.
std::vector<LanguageEntry> BuiltInTextsOf(std::string_view window);

// The built-in texts by section and key, both lowercased (language files
// ignore case), made once. The first entry of a repeated pair wins, as a
// walk in table order would.
using BuiltInTextIndex = std::map<std::pair<std::string, std::string>, std::string_view>;
const BuiltInTextIndex& BuiltInTextsByName();

}  // namespace glintex
