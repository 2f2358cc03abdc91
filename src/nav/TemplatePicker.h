#pragma once
// A picture list (`normalPicker`, `mouseOverPicker`): an owner-drawn drop-down whose
// rows are the BMP copies of the templates of the chosen size, the chosen
// row, the row the user clicked last and the fixed row height.
#include <string>
#include <vector>

namespace glintex {

class TemplatePicker {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Replaces the rows; no row is chosen afterwards.
  void SetItems(std::vector<std::string> items, int itemHeight);
  int ItemHeight() const { return itemHeight_; }

  // The chosen row, -1 when none.
  int ItemIndex() const { return itemIndex_; }
  // Chooses a row; a position outside the list chooses none.
  void SetItemIndex(int index);
  // The chosen row's path, empty when none is chosen.
  const std::string& ChosenPath() const;

  // The row last taken by a click (or a refresh); 0 at start.
  int LastClicked() const { return lastClicked_; }
  void SetLastClicked(int row) { lastClicked_ = row; }

 private:
  std::vector<std::string> items_;
  int itemHeight_ = 14;
  int itemIndex_ = -1;
  int lastClicked_ = 0;
};

}  // namespace glintex
