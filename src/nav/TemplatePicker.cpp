/*
 * Stores the picker's rows and chosen row; SetItems clears the choice, and ChosenPath returns the
 * chosen row's text.
 */
#include "nav/TemplatePicker.h"

#include <utility>

namespace glintex {

void TemplatePicker::SetItems(std::vector<std::string> items, int itemHeight) {
  items_ = std::move(items);
  itemHeight_ = itemHeight;
  itemIndex_ = -1;
}

void TemplatePicker::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < Count() ? index : -1;
}

const std::string& TemplatePicker::ChosenPath() const {
  static const std::string kNone;
  // The empty string is static so the returned reference stays valid after the call.
  return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : kNone;
}

}  // namespace glintex
