/*
 * Converts the bar's drop-down entries to and from an INI member text. Writing walks the entries
 * by index and emits an "Entry <i>" section only for entries that have sub-entries: a Count key,
 * then four numbered keys per sub-entry. Reading maps each section name back to an entry number
 * with EntryOfSection and checks it. Sub-entries gather in a side table that is moved into the
 * entries only after every section has passed, so a throw leaves the entries unchanged.
 */
#include "project/glx/SubEntriesMember.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "base/TextEncoding.h"
#include "project/glx/ProjectMemberError.h"

namespace glintex {
namespace {

constexpr std::string_view kSectionPrefix = "Entry ";

std::string SectionOf(std::size_t entry) { return std::string(kSectionPrefix) + std::to_string(entry); }

// The entry a section names ("Entry 12"): decimal, no sign, no leading zero.
std::optional<std::size_t> EntryOfSection(std::string_view section) {
  // A name equal to the prefix alone, or shorter, has no digits and names nothing.
  if (section.size() <= kSectionPrefix.size()) return std::nullopt;
  // Section names compare without regard to case.
  if (!EqualsIgnoreAsciiCase(section.substr(0, kSectionPrefix.size()), kSectionPrefix)) {
    return std::nullopt;
  }
  const std::string_view digits = section.substr(kSectionPrefix.size());
  // "Entry 07" is skipped, so each entry number has a single digit spelling. "entry 7" and "Entry
  // 7" still meet as the same number and are caught as a duplicate.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  // Numbers beyond any list stop growing: they name no entry all the same.
  constexpr std::size_t kBeyond = std::size_t{1} << 40;
  std::size_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // The cap keeps the multiplication from overflowing: "Entry 99999999999999999999" saturates at
    // 2^40, which the caller then refuses as beyond the bar's entries.
    value = std::min(kBeyond, value * 10 + static_cast<std::size_t>(c - '0'));
  }
  return value;
}

}  // namespace

std::string WriteSubEntriesMember(const std::vector<NavItem>& entries) {
  IniFile ini = IniFile::FromText("");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<NavItem>& subs = entries[i].subEntries;
    if (subs.empty()) continue;
    const std::string section = SectionOf(i);
    ini.WriteInteger(section, "Count", static_cast<int>(subs.size()));
    for (std::size_t m = 0; m < subs.size(); ++m) {
      const std::string n = std::to_string(m);
      ini.WriteString(section, "Caption" + n, subs[m].Caption);
      ini.WriteString(section, "URL" + n, subs[m].URL);
      ini.WriteString(section, "Target" + n, subs[m].Target);
      ini.WriteString(section, "Alt" + n, subs[m].Alt);
    }
  }
  return ini.ToText();
}

void ReadSubEntriesMember(const IniFile& member, std::vector<NavItem>& entries) {
  std::set<std::size_t> seen;
  // One slot per entry. Entries with no section end with an empty list, so reading also clears
  // sub-entries that the member does not mention.
  std::vector<std::vector<NavItem>> read(entries.size());
  for (const IniFile::Section& section : member.ReadAllSections()) {
    const std::optional<std::size_t> entry = EntryOfSection(section.name);
    if (!entry) continue;
    if (*entry >= entries.size()) {
      throw ProjectMemberError("\"" + section.name + "\" names no entry of the bar, which has " +
                               std::to_string(entries.size()));
    }
    if (!seen.insert(*entry).second) {
      throw ProjectMemberError("the entry " + std::to_string(*entry) + " has two sections");
    }
    // The first key of a name counts, as everywhere in INI files.
    std::map<std::string, std::string> values;
    // emplace keeps the first value of a key, so a later "COUNT" after "Count" is ignored.
    for (const auto& [key, value] : section.entries) values.emplace(AsciiLowercase(key), value);  // keys compare without case
    int count = 0;
    const auto countText = values.find("count");
    // Example: Count=3 reads the keys caption0 to caption2, url0 to url2, and so on, whether or
    // not more numbered keys exist.
    if (countText == values.end() || !IniFile::ParseInteger(countText->second, count) ||
        count < 1 || count > kMaxSubEntries) {
      throw ProjectMemberError("\"" + section.name + "\" does not hold 1 to " +
                               std::to_string(kMaxSubEntries) + " sub-entries");
    }
    const auto text = [&values](const std::string& key) {
      const auto found = values.find(key);
      // A missing caption, URL, target or alt key reads as empty text rather than failing.
      return found == values.end() ? std::string() : found->second;
    };
    std::vector<NavItem>& subs = read[*entry];
    for (int m = 0; m < count; ++m) {
      const std::string n = std::to_string(m);
      subs.push_back({text("caption" + n), text("url" + n), text("target" + n), text("alt" + n)});
    }
  }
  // Only a member read whole changes the entries.
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].subEntries = std::move(read[i]);
}

}  // namespace glintex
