/*
 * Packs a bar's buttons into sheets by shelves. Buttons are grouped by distinct size in order of
 * first appearance. Each size fills shelves left to right, in the given button order. A new shelf
 * opens below when the row would pass the limit, and a new sheet opens when the next shelf would.
 * Shelf position and sheet carry over from one size to the next, so a later size starts on the
 * shelf below the previous size's last one.
 */
#include "nav/PictureSheet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace glintex {

SheetLayout LayOutSheets(const std::vector<SheetButton>& buttons, int highestDensity, int maxSide) {
  if (highestDensity < 1 || maxSide < 1) throw std::invalid_argument("no room for a picture sheet");
  // The layout is in CSS pixels; the sheet of every density must fit.
  const int limit = maxSide / highestDensity;
  SheetLayout layout;
  layout.places.resize(buttons.size());

  // Sizes in order of first appearance: the bar's buttons, then the
  // sub-entries' when they have a size of their own.
  std::vector<std::pair<int, int>> sizes;
  for (const SheetButton& b : buttons) {
    // The doubled width is tested because the normal and mouse-over pictures sit side by side;
    // passing it guarantees one pair fits an empty shelf of an empty sheet.
    if (b.width < 1 || b.height < 1 || 2 * b.width > limit || b.height > limit) {
      throw std::invalid_argument("the pictures of button " + b.number +
                                  " are too large for a picture sheet");
    }
    const std::pair<int, int> size{b.width, b.height};
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
  }

  int sheet = 0;
  int shelfTop = 0;
  SheetSize current;
  for (const auto& [width, height] : sizes) {
    const int pairWidth = 2 * width;
    int x = 0;
    bool shelfOpen = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const SheetButton& b = buttons[i];
      if (b.width != width || b.height != height) continue;
      // Only an open shelf can be full, so the first pair of a shelf is always placed on it.
      if (shelfOpen && x + pairWidth > limit) {  // the shelf is full: the next one below
        shelfTop += height;
        x = 0;
        shelfOpen = false;
      }
      if (!shelfOpen) {
        // Shelves open only here, so a sheet is closed between shelves, never in the middle of
        // one; current holds the closed sheet's extent before it is reset.
        if (shelfTop + height > limit) {  // the sheet is full: a new one
          layout.sheets.push_back(current);
          ++sheet;
          shelfTop = 0;
          current = {};
        }
        shelfOpen = true;
      }
      layout.places[i] = {b.number, sheet, x, shelfTop, width, height};
      x += pairWidth;
      // The extent grows as maxima: two 50 x 20 buttons with a limit of 150 put the second pair on
      // a shelf at 20, giving a sheet of 100 x 40.
      current.width = std::max(current.width, x);
      current.height = std::max(current.height, shelfTop + height);
    }
    if (shelfOpen) shelfTop += height;
  }
  // An empty button list leaves current at zero and gives no sheets.
  if (current.width > 0) layout.sheets.push_back(current);
  return layout;
}

std::vector<SheetButton> BarSheetButtons(const std::vector<NavItem>& entries, int width, int height,
                                         int subWidth, int subHeight) {
  std::vector<SheetButton> buttons;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Numbers are positions in entries, so sub-entry 0 of entry 2 is "2_0".
    const std::string number = std::to_string(i);
    buttons.push_back({number, width, height});
    for (std::size_t m = 0; m < entries[i].subEntries.size(); ++m) {
      buttons.push_back({number + "_" + std::to_string(m), subWidth, subHeight});
    }
  }
  return buttons;
}

std::string SheetFileName(int sheet, int density, const std::string& extension) {
  std::string name = "sheet_" + std::to_string(sheet);
  if (density != 1) name += "@" + std::to_string(density) + "x";
  return name + extension;
}

}  // namespace glintex
