// Feeds any bytes to the language-file reader and the language index: the
// texts, the translator's check and the targets are built, and every index
// line that counts as a language name is one that stays inside the language
// folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/LanguageDownload.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageTargets.h"
#include "lang/LanguageTemplate.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const glintex::IniFile ini = glintex::IniFile::FromText(bytes);
  const glintex::LanguageTexts texts = glintex::LanguageTextsFrom(ini);
  for (const glintex::TextTarget& t : glintex::TextTargets(texts)) {
    Check(t.text.size() <= 4 * glintex::IniFile::kMaxValueCharacters);
  }
  glintex::CheckLanguageFile(ini);

  for (const std::string& line : glintex::IndexLines(bytes)) {
    if (!glintex::IsSafeLanguageName(line)) continue;
    Check(line.find('/') == std::string::npos && line.find('\\') == std::string::npos);
    Check(line.find("..") == std::string::npos && line.find(':') == std::string::npos);
    Check(line.find('\0') == std::string::npos && line.size() <= 251);
  }
  return 0;
}
