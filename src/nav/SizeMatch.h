#pragma once
// A row of the size-match table `sizeMatches`: a template of the chosen size.
#include <string>

namespace glintex {

struct SizeMatch {
  std::string TemplateFile;  // `templateTable` column 0: the template PNG
  std::string BmpPath;       // `templateTable` column 3: its BMP copy

  friend bool operator==(const SizeMatch&, const SizeMatch&) = default;
};

}  // namespace glintex
