#pragma once
// Tools for translators: the built-in texts written as a language file, and
// the check of a language file against the keys the program reads.
#include <string>
#include <vector>

#include "project/IniFile.h"

namespace glintex {

// A complete language file: every section once, in the order the windows
// first read it, each key once with its built-in text (in double quotes
// when it has blanks at an end, so they survive reading).
std::string LanguageTemplateText();

struct LanguageCheckReport {
  std::vector<std::string> missing;          // "[Section] Key" the program reads and the file lacks
  std::vector<std::string> unknownSections;  // "[Section]" the program never reads
  std::vector<std::string> unknownKeys;      // "[Section] Key" the program never reads
  std::vector<std::string> repeated;         // sections and keys given twice: only the first counts
  bool Complete() const {
    return missing.empty() && unknownSections.empty() && unknownKeys.empty() && repeated.empty();
  }
};

LanguageCheckReport CheckLanguageFile(const IniFile& file);

}  // namespace glintex
