/*
 * Finds the status panel under x.
 */
#include "app/StatusBar.h"

namespace glintex {

int StatusPanelAt(std::span<const int> widths, int x) {
  if (widths.empty()) return -1;
  long long total = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    total += widths[i];
    // With widths 150, 150 and x=200, the totals are 150 then 300, so panel 1.
    if (total > x) return static_cast<int>(i);
  }
  return static_cast<int>(widths.size()) - 1;
}

}  // namespace glintex
