#pragma once
// The status bar's panels and finding the panel under the mouse.
#include <span>

namespace glintex {

// Widths of the main window's status panels 0..2; panel 3 takes the rest.
inline constexpr int kStatusPanelWidths[] = {150, 150, 300, 200};

// The panel at x (status-bar coordinates): the first whose running total of
// widths exceeds x; the last panel when none does; -1 without panels.
int StatusPanelAt(std::span<const int> widths, int x);

}  // namespace glintex
