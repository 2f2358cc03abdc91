#include "nav/EditBox.h"

#include <algorithm>

namespace glintex {

void EditBox::SetText(std::string text) {
  text_ = std::move(text);
  selStart_ = 0;
  selLength_ = 0;
}

std::size_t EditBox::Length() const {
  // Every byte but a UTF-8 continuation byte starts a character.
  return static_cast<std::size_t>(std::count_if(text_.begin(), text_.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void EditBox::SetSelection(std::size_t start, std::size_t length) {
  const std::size_t size = Length();
  selStart_ = std::min(start, size);
  selLength_ = std::min(length, size - selStart_);
}

}  // namespace glintex
