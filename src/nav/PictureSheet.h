#pragma once
// Where every picture of a bar goes when the export packs them into picture
// sheets: one sheet per density (more only where a side would pass the
// largest side a sheet may have). Each button takes its normal picture with
// its mouse-over picture right beside it, so both states are always in the
// same sheet and hovering fetches nothing. Buttons of one size lie side by
// side in shelves, in the bar's order, so a row of the sheet holds the same
// row of many buttons and the compressor finds the repeats. The layout is
// made in CSS pixels; the sheet of density d is the same layout d times as
// large, so one set of positions serves every density.
#include <string>
#include <vector>

#include "project/NavItem.h"

namespace glintex {

// The largest side a sheet picture may have in device pixels (WebP's limit).
inline constexpr int kMaxSheetSide = 16383;

// A button: its number ("3", "2_0" for sub-entry 0 of entry 2; its pictures
// would be the files normal_3 and over_3) and the size of one picture.
struct SheetButton {
  std::string number;
  int width = 0;  // in CSS pixels
  int height = 0;
};

struct SheetPlace {
  std::string number;
  int sheet = 0;  // which sheet, from 0
  int x = 0;      // the normal picture's top-left corner, CSS pixels; the
  int y = 0;      // mouse-over picture's is at x + width
  int width = 0;
  int height = 0;
  bool operator==(const SheetPlace&) const = default;
};

struct SheetSize {
  int width = 0;  // CSS pixels
  int height = 0;
  bool operator==(const SheetSize&) const = default;
};

struct SheetLayout {
  std::vector<SheetSize> sheets;
  std::vector<SheetPlace> places;  // in the order of the buttons given
};

// Lays out `buttons` so that at `highestDensity` no sheet side passes
// `maxSide` device pixels. Buttons of the same size share shelves; a shelf
// ends before it would pass the side, a sheet before its height would.
// Throws std::invalid_argument for a button that alone is too large.
SheetLayout LayOutSheets(const std::vector<SheetButton>& buttons, int highestDensity,
                         int maxSide = kMaxSheetSide);

// Every button of a bar in order: entry i at the bar's size, then its
// sub-entries at theirs.
std::vector<SheetButton> BarSheetButtons(const std::vector<NavItem>& entries, int width, int height,
                                         int subWidth, int subHeight);

// The file name of sheet `sheet` at `density` with `extension` (".png"):
// "sheet_0.png", "sheet_0@2x.png".
std::string SheetFileName(int sheet, int density, const std::string& extension);

}  // namespace glintex
