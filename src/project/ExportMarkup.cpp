/*
 * Maps the two markup kinds to and from their names; an unknown name yields the caller's fallback
 * rather than an error.
 */
#include "project/ExportMarkup.h"

#include <cctype>

namespace glintex {
namespace {

// Only `a` is lowered, so `b` must already be lower case, as both literals passed to it are.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view ExportMarkupName(ExportMarkup markup) {
  // Every value other than Modern is named "classic".
  return markup == ExportMarkup::Modern ? "modern" : "classic";
}

ExportMarkup ExportMarkupFromName(std::string_view name, ExportMarkup fallback) {
  if (SameLetters(name, "classic")) return ExportMarkup::Classic;
  if (SameLetters(name, "modern")) return ExportMarkup::Modern;
  return fallback;
}

}  // namespace glintex
