/*
 * Maps between the typed text and an entry's position by exact string comparison; nothing is
 * cached, so the index always follows the latest text.
 */
#include "nav/EditableChoice.h"

#include <algorithm>

namespace glintex {

int EditableChoice::ItemIndex() const {
  const auto it = std::find(items_.begin(), items_.end(), text_);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void EditableChoice::SetItemIndex(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
    text_ = items_[static_cast<std::size_t>(index)];
  } else {
    text_.clear();
  }
}

}  // namespace glintex
