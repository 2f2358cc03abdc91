/*
 * Keeps the size list sorted by binary search on plain string order. Inserting an entry shifts the
 * chosen index so that the same text stays chosen. Size text is split at its first capital X.
 */
#include "nav/SizeList.h"

#include <algorithm>
#include <charconv>

namespace glintex {
namespace {

std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Rejects empty text, trailing characters and negatives; from_chars also fails on a leading '+'
  // or space and on overflow.
  if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PictureSize> SizeList::ParseSizeText(std::string_view text) {
  const std::size_t x = text.find('X');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseDecimal(text.substr(0, x));
  const auto height = ParseDecimal(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return PictureSize{*width, *height};
}

void SizeList::Add(const std::string& text) {
  // The order is text order, not numeric: "100X25" sorts before "20X10".
  const auto at = std::lower_bound(items_.begin(), items_.end(), text);
  if (at != items_.end() && *at == text) return;
  const auto position = static_cast<int>(at - items_.begin());
  items_.insert(at, text);
  // Inserting at or before the chosen position moves it one down; with none chosen, -1 stays -1.
  if (itemIndex_ >= position) ++itemIndex_;
}

void SizeList::Clear() {
  items_.clear();
  itemIndex_ = -1;
}

void SizeList::SetItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

std::string SizeList::Text() const {
  return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
}

}  // namespace glintex
