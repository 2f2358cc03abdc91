#pragma once
// The size box `sizeList`: a drop-down of the distinct template sizes as
// width + "X" + height ("100X25"), kept sorted as text and without
// duplicates, and the chosen entry (or none). Entries are only chosen,
// never typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/PictureSize.h"

namespace glintex {

class SizeList {
 public:
  // The sizes a template may have to be offered: at most 200 x 150 (the
  // size limits of the button generator) and not 0 x 0.
  static constexpr int kMaxWidth = 200;
  static constexpr int kMaxHeight = 150;
  static bool Offered(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxWidth && height <= kMaxHeight &&
           !(width == 0 && height == 0);
  }
  static std::string SizeText(int width, int height) {
    return std::to_string(width) + "X" + std::to_string(height);
  }
  // Width is the decimal number before the first "X", height the one after;
  // nothing for any other text.
  static std::optional<PictureSize> ParseSizeText(std::string_view text);

  const std::vector<std::string>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }
  // Adds `text` in its sorted place unless it is there already; the chosen
  // entry stays chosen.
  void Add(const std::string& text);
  void Clear();

  // Position of the chosen entry, -1 when none.
  int ItemIndex() const { return itemIndex_; }
  // Chooses an entry; a position outside the list chooses none.
  void SetItemIndex(int index);
  // The chosen entry's text, empty when none is chosen.
  std::string Text() const;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace glintex
