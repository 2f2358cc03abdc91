// Feeds any bytes to the INI reader, reads every key back, writes keys, and
// checks that the written text reads back to the same sections, keys and
// values. The same bytes are read as a project's sub-entries member, which
// must either be refused or give drop-downs that are written and read back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project/IniFile.h"
#include "project/glx/ProjectMemberError.h"
#include "project/glx/SubEntriesMember.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckSameContent(const glintex::IniFile& a, const glintex::IniFile& b) {
  Check(a.ReadSections() == b.ReadSections());
  for (const std::string& section : a.ReadSections()) {
    Check(a.ReadSection(section) == b.ReadSection(section));
    for (const std::string& key : a.ReadSection(section)) {
      Check(a.ReadString(section, key, "\x01") == b.ReadString(section, key, "\x01"));
      Check(a.ReadInteger(section, key, -7) == b.ReadInteger(section, key, -7));
    }
  }
}

void CheckSubEntries(const glintex::IniFile& ini) {
  std::vector<glintex::NavItem> entries(3);
  try {
    glintex::ReadSubEntriesMember(ini, entries);
  } catch (const glintex::ProjectMemberError&) {
    return;  // refused as a damaged member
  }
  Check(entries.size() == 3);
  for (const glintex::NavItem& entry : entries) {
    Check(entry.subEntries.size() <= static_cast<std::size_t>(glintex::kMaxSubEntries));
  }
  std::vector<glintex::NavItem> reread(3);
  try {
    glintex::ReadSubEntriesMember(
        glintex::IniFile::FromText(glintex::WriteSubEntriesMember(entries)), reread);
  } catch (const std::invalid_argument&) {
    return;  // a text with a line break cannot be written
  }
  Check(reread == entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  glintex::IniFile ini = glintex::IniFile::FromText(bytes);
  CheckSameContent(ini, glintex::IniFile::FromText(ini.ToText()));
  CheckSubEntries(ini);

  // Write into whatever sections the input has, and into fixed ones.
  const auto sections = ini.ReadSections();
  const std::string value = " \"kept\" as written ";
  for (const std::string& section : sections) {
    try {
      ini.WriteString(section, "Fuzzed", value);
      Check(ini.ReadString(section, "Fuzzed", "") == value);
    } catch (const std::invalid_argument&) {
      // A section name the file itself could not hold when written.
    }
  }
  if (!sections.empty()) ini.EraseSection(sections.front());
  Check(sections.empty() || !ini.SectionExists(sections.front()));
  ini.DeleteKey("Config", "Shend");
  Check(!ini.ValueExists("Config", "Shend"));
  ini.WriteInteger("Config", "Xkor", -12345);
  Check(ini.ReadInteger("Config", "Xkor", 0) == -12345);
  const glintex::IniFile reread = glintex::IniFile::FromText(ini.ToText());
  CheckSameContent(ini, reread);
  Check(reread.ReadInteger("Config", "Xkor", 0) == -12345);
  return 0;
}
