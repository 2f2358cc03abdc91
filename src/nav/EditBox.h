#pragma once
// The state of a one-line text box: its text and its caret and selection.
// Positions count characters (Unicode code points of the UTF-8 text), so a
// window can map them onto its own text positions.
#include <cstddef>
#include <string>
#include <utility>

namespace glintex {

class EditBox {
 public:
  EditBox() = default;
  explicit EditBox(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  // Setting the text from code puts the caret at the start with nothing selected.
  void SetText(std::string text);
  void Clear() { SetText({}); }

  // Number of characters in the text.
  std::size_t Length() const;

  std::size_t SelStart() const { return selStart_; }
  std::size_t SelLength() const { return selLength_; }
  // Clamped to the text: the start to its length, the length to what follows.
  void SetSelection(std::size_t start, std::size_t length);

 private:
  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
};

}  // namespace glintex
