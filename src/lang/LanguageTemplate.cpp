#include "lang/LanguageTemplate.h"

#include <algorithm>
#include <string_view>

#include "base/TextEncoding.h"
#include "lang/BuiltInTexts.h"

namespace glintex {
namespace {

struct Section {
  std::string_view name;
  std::vector<const LanguageEntry*> entries;
};

// The table's sections in first-read order, each key once.
std::vector<Section> SectionsOfTable() {
  std::vector<Section> sections;
  for (const LanguageEntry& e : BuiltInTexts()) {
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

bool NeedsQuotes(std::string_view text) {
  return !text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                           (text.size() >= 2 && text.front() == '"' && text.back() == '"'));
}

std::string Name(std::string_view section, std::string_view key = {}) {
  std::string s = "[" + std::string(section) + "]";
  if (!key.empty()) s += " " + std::string(key);
  return s;
}

bool ContainsIgnoringCase(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return EqualsIgnoreAsciiCase(n, name); });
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
  LanguageCheckReport report;
  const std::vector<Section> table = SectionsOfTable();
  for (const Section& section : table) {
    for (const LanguageEntry* e : section.entries) {
      if (!file.ValueExists(e->section, e->key)) report.missing.push_back(Name(e->section, e->key));
    }
  }
  std::vector<std::string> seenSections;
  for (const std::string& name : file.ReadSections()) {
    if (ContainsIgnoringCase(seenSections, name)) {
      report.repeated.push_back(Name(name) + " again: only the first one is read");
      continue;
    }
    seenSections.push_back(name);
    const auto known = std::find_if(table.begin(), table.end(), [&](const Section& s) {
      return EqualsIgnoreAsciiCase(s.name, name);
    });
    if (known == table.end()) {
      report.unknownSections.push_back(Name(name));
      continue;
    }
    std::vector<std::string> seenKeys;
    for (const std::string& key : file.ReadSection(name)) {
      if (ContainsIgnoringCase(seenKeys, key)) {
        report.repeated.push_back(Name(name, key) + " again: only the first one is read");
        continue;
      }
      seenKeys.push_back(key);
      const bool read = std::any_of(known->entries.begin(), known->entries.end(),
                                    [&](const LanguageEntry* e) { return EqualsIgnoreAsciiCase(e->key, key); });
      if (!read) report.unknownKeys.push_back(Name(name, key));
    }
  }
  return report;
}

}  // namespace glintex
