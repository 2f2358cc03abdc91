/*
 * Maps between styles, their positions in kGradientStyleList and their list texts, each by a
 * linear scan of the thirteen entries.
 */
#include "generator/GradientStyle.h"

#include <cstddef>

namespace glintex {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// A non-empty run of decimal digits, read without overflow; -1 otherwise.
int ParseSmallIndex(std::string_view s) {
  if (s.empty()) return -1;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    // Once the value passes 1000 no list index can match, so reading stops before the int can
    // overflow. Leading zeros pass, so "007" reads as 7.
    if (value > 1000) return -1;  // far past the list; stops any overflow
  }
  return value;
}

}  // namespace

std::optional<GradientStyle> GradientStyleAt(int index) {
  if (index < 0 || index >= static_cast<int>(kGradientStyleList.size())) return std::nullopt;
  return kGradientStyleList[static_cast<std::size_t>(index)].style;
}

int GradientStyleIndex(GradientStyle style) {
  for (std::size_t i = 0; i < kGradientStyleList.size(); ++i) {
    if (kGradientStyleList[i].style == style) return static_cast<int>(i);
  }
  return 0;  // unreachable: every style has an entry
}

std::string_view GradientStyleText(GradientStyle style) {
  return kGradientStyleList[static_cast<std::size_t>(GradientStyleIndex(style))].text;
}

std::optional<GradientStyle> FindGradientStyle(std::string_view textOrIndex) {
  for (const GradientStyleEntry& entry : kGradientStyleList) {
    // Text is tried first; a string made only of digits never equals a list text, so it falls
    // through to the index.
    if (EqualsIgnoringCase(entry.text, textOrIndex)) return entry.style;
  }
  // For an empty or non-digit string ParseSmallIndex gives -1, which GradientStyleAt rejects.
  return GradientStyleAt(ParseSmallIndex(textOrIndex));
}

}  // namespace glintex
