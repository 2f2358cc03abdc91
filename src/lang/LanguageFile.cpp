#include "lang/LanguageFile.h"

#include <stdexcept>
#include <system_error>

#include "base/AtomicFile.h"

namespace glintex {

IniFile ReadLanguageFile(const std::filesystem::path& path) {
  return IniFile::FromText(ReadWholeFile(path, kMaxLanguageFileBytes));
}

LanguageTexts LanguageTextsFrom(const IniFile& ini) {
  LanguageTexts texts;
  for (const std::string& section : ini.ReadSections()) {
    // ReadSection and ReadString both answer from the first section of a
    // name, so a repeated section adds nothing.
    for (const std::string& key : ini.ReadSection(section)) {
      if (!texts.HasOverride(section, key)) {
        texts.SetOverride(section, key, ini.ReadString(section, key, ""));
      }
    }
  }
  return texts;
}

LanguageTexts LoadLanguageTexts(const std::string& languageFile) {
  const std::filesystem::path path(languageFile);
  std::error_code ec;
  if (!path.is_absolute() || !std::filesystem::is_regular_file(path, ec)) return {};
  try {
    return LanguageTextsFrom(ReadLanguageFile(path));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace glintex
