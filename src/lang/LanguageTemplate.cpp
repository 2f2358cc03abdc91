/*
 * Writes the built-in table out as a language file, and checks an already-read language file
 * against that table. Both start from SectionsOfTable, which groups table entries by section
 * without regard to case and keeps only the first entry of each key. CheckLanguageFile lowercases
 * every section and key name, so its comparisons ignore case the same way reading a file does.
 */
#include "lang/LanguageTemplate.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "base/TextEncoding.h"
#include "lang/BuiltInTexts.h"

namespace glintex {
namespace {

// Holds a view of the name and pointers to entries in the table that BuiltInTexts returns, not
// copies. The name keeps the spelling of the first entry seen for the section.
struct Section {
  std::string_view name;
  std::vector<const LanguageEntry*> entries;
};

// The table's sections in first-read order, each key once.
std::vector<Section> SectionsOfTable() {
  std::vector<Section> sections;
  for (const LanguageEntry& e : BuiltInTexts()) {
    // Linear searches keep sections in first-seen order. A later entry whose key matches a kept
    // one in any case is dropped, so the template gets the first entry's key spelling and default
    // text.
    auto section = std::find_if(sections.begin(), sections.end(), [&](const Section& s) {
      return EqualsIgnoreAsciiCase(s.name, e.section);
    });
    if (section == sections.end()) section = sections.insert(sections.end(), Section{e.section, {}});
    const bool known = std::any_of(section->entries.begin(), section->entries.end(),
                                   [&](const LanguageEntry* k) { return EqualsIgnoreAsciiCase(k->key, e.key); });
    if (!known) section->entries.push_back(&e);
  }
  return sections;
}

// Quotes are needed when a blank sits at either end, or when the whole text is already wrapped in
// quotes, because reading would strip them. For example, " x" is written as "\" x\"". A lone '"'
// is not quoted, since it needs at least two characters to count as wrapped.
bool NeedsQuotes(std::string_view text) {
  return !text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                           (text.size() >= 2 && text.front() == '"' && text.back() == '"'));
}

// Gives "[Section] Key" for report lines, or just "[Section]" when the key is empty.
std::string Name(std::string_view section, std::string_view key = {}) {
  std::string s = "[" + std::string(section) + "]";
  if (!key.empty()) s += " " + std::string(key);
  return s;
}

}  // namespace

std::string LanguageTemplateText() {
  std::string out =
      "; Glintex language file. Translate the text after each equals sign and save the\n"
      "; file as <Language>.jez in Glintex's language folder. Texts in double quotes\n"
      "; keep their leading and trailing blanks.\n";
  for (const Section& section : SectionsOfTable()) {
    out += "\n[" + std::string(section.name) + "]\n";
    for (const LanguageEntry* e : section.entries) {
      const std::string text(e->defaultText);
      out += std::string(e->key) + "=" + (NeedsQuotes(text) ? "\"" + text + "\"" : text) + "\n";
    }
  }
  return out;
}

LanguageCheckReport CheckLanguageFile(const IniFile& file) {
  using NamePair = std::pair<std::string, std::string>;
  // The table never changes: its sections, lowercased as reading ignores
  // case, are gathered once; its keys are in BuiltInTextsByName.
  struct TableIndex {
    // A function-local static, so this index is built once on first use; C++ guarantees that
    // one-time setup even when several threads call in.
    std::vector<Section> sections = SectionsOfTable();
    std::set<std::string> sectionNames;
    TableIndex() {
      for (const Section& section : sections) sectionNames.insert(AsciiLowercase(section.name));
    }
  };
  static const TableIndex table;
  const BuiltInTextIndex& keys = BuiltInTextsByName();

  LanguageCheckReport report;
  // What reading the file finds: the first section of a name, and in it the
  // first key of a name.
  std::set<NamePair> present;
  std::set<std::string> seenSections;
  for (const std::string& name : file.ReadSections()) {
    const std::string section = AsciiLowercase(name);
    // A repeated section, in any case, is reported once per repeat, and its keys are not examined
    // at all.
    if (!seenSections.insert(section).second) {
      report.repeated.push_back(Name(name) + " again: only the first one is read");
      continue;
    }
    const bool known = table.sectionNames.count(section) != 0;
    if (!known) report.unknownSections.push_back(Name(name));
    for (const std::string& key : file.ReadSection(name)) {
      NamePair pair{section, AsciiLowercase(key)};
      // A repeated key is reported only in a known section. In an unknown section only the section
      // itself is reported; its keys are still recorded but can never match the table.
      if (present.count(pair) != 0) {
        if (known) report.repeated.push_back(Name(name, key) + " again: only the first one is read");
        continue;
      }
      if (known && keys.count(pair) == 0) report.unknownKeys.push_back(Name(name, key));
      present.insert(std::move(pair));
    }
  }
  // Missing keys are listed in table order, one for each kept entry, by checking the lowercased
  // pairs recorded above.
  for (const Section& section : table.sections) {
    for (const LanguageEntry* e : section.entries) {
      if (present.count({AsciiLowercase(e->section), AsciiLowercase(e->key)}) == 0) {
        report.missing.push_back(Name(e->section, e->key));
      }
    }
  }
  return report;
}

}  // namespace glintex
