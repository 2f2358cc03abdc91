/*
 * Accepts a name only when it is non-empty and every byte is an ASCII letter, digit or underscore.
 */
#include "project/ButtonsFolderName.h"

namespace glintex {

bool IsValidButtonsFolderName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace glintex
