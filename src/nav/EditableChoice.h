#pragma once
// The state of a drop-down box that can also be typed into: a fixed list of
// entries and the text of its edit field. The chosen entry always follows the
// text: it is the entry whose text equals the box's text exactly (letter case
// included), or none (-1). So a typed text that spells an entry counts as
// choosing it, and any other typed text leaves the box with no chosen entry.
#include <string>
#include <utility>
#include <vector>

namespace glintex {

class EditableChoice {
 public:
  EditableChoice() = default;
  EditableChoice(std::vector<std::string> items, std::string text)
      : items_(std::move(items)), text_(std::move(text)) {}

  const std::vector<std::string>& Items() const { return items_; }
  // Replaces the entries (a language change); the text stays as it is.
  void SetItems(std::vector<std::string> items) { items_ = std::move(items); }

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // Position of the chosen entry, -1 when none; the first match when entries repeat.
  int ItemIndex() const;
  // Chooses an entry and shows its text; an index outside the list chooses
  // none and empties the box.
  void SetItemIndex(int index);

 private:
  std::vector<std::string> items_;
  std::string text_;
};

}  // namespace glintex
