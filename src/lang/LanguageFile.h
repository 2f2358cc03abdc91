#pragma once
// Reading a language file ("*.jez"): an INI text whose sections and keys
// replace the built-in texts. The reading rules are the INI file's: names
// compare without case, the first section and key of a name count, values
// lose surrounding blanks and enclosing double quotes and are cut to 2047
// characters, and a file that is not valid UTF-8 is read as Windows-1252.
#include <cstddef>
#include <filesystem>
#include <string>

#include "lang/LanguageTexts.h"
#include "project/IniFile.h"

namespace glintex {

// Language files are a few kilobytes; larger ones are refused.
inline constexpr std::size_t kMaxLanguageFileBytes = std::size_t{4} << 20;

// The language file as an INI. Throws std::runtime_error when it cannot be
// read or is larger than kMaxLanguageFileBytes.
IniFile ReadLanguageFile(const std::filesystem::path& path);

// The texts of `languageFile` (the path kept as LanguageFile): every value of
// the file over the built-in texts. A path that is not absolute (the bare
// word "English"), a missing, unreadable or oversized file gives the built-in
// texts alone, silently.
LanguageTexts LoadLanguageTexts(const std::string& languageFile);

// The texts of an INI already read.
LanguageTexts LanguageTextsFrom(const IniFile& ini);

}  // namespace glintex
