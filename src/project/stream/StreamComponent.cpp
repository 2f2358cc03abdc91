/*
 * Implements the comparisons, constructors and property look-ups of the stream tree. Equality is
 * deep: a StreamValue compares its variant, which first checks which alternative is held and then
 * the held values, recursing through lists and collection items. Each Find* helper goes through
 * Find and gives nullopt both when the property is missing and when it holds another kind of
 * value.
 */
#include "project/stream/StreamComponent.h"

#include "base/TextEncoding.h"

namespace glintex {

bool StreamValue::operator==(const StreamValue& other) const { return v == other.v; }

bool StreamList::operator==(const StreamList& other) const {
  if (items.size() != other.items.size()) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!(items[i] == other.items[i])) return false;
  }
  return true;
}

StreamCollectionItem::StreamCollectionItem() = default;
StreamCollectionItem::StreamCollectionItem(std::optional<std::int64_t> itemIndex,
                                           std::vector<StreamProperty> itemProperties)
    : index(itemIndex), properties(std::move(itemProperties)) {}
StreamCollectionItem::StreamCollectionItem(const StreamCollectionItem&) = default;
StreamCollectionItem::StreamCollectionItem(StreamCollectionItem&&) noexcept = default;
StreamCollectionItem& StreamCollectionItem::operator=(const StreamCollectionItem&) = default;
StreamCollectionItem& StreamCollectionItem::operator=(StreamCollectionItem&&) noexcept = default;
StreamCollectionItem::~StreamCollectionItem() = default;
// Unlike the look-ups, property names compare exactly here, so items whose names differ only in
// case are unequal.
bool StreamCollectionItem::operator==(const StreamCollectionItem& other) const {
  if (index != other.index || properties.size() != other.properties.size()) return false;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (properties[i].name != other.properties[i].name ||
        !(properties[i].value == other.properties[i].value)) {
      return false;
    }
  }
  return true;
}

StreamValue StreamValue::Strings(const std::vector<std::string>& texts) {
  StreamList list;
  list.items.reserve(texts.size());
  for (const std::string& t : texts) list.items.push_back(Text(t));
  return {std::move(list)};
}

// The pointer refers into `properties`; an append through Set may reallocate the vector and leave
// it dangling.
const StreamValue* StreamComponent::Find(std::string_view property) const {
  for (const StreamProperty& p : properties) {
    if (EqualsIgnoreAsciiCase(p.name, property)) return &p.value;
  }
  return nullptr;
}

std::optional<std::int64_t> StreamComponent::FindInteger(std::string_view property) const {
  const StreamValue* v = Find(property);
  // Only the integer alternative counts: a property stored as a float or currency gives nullopt,
  // not a converted number.
  if (const auto* i = v ? v->As<std::int64_t>() : nullptr) return *i;
  return std::nullopt;
}

std::optional<std::string> StreamComponent::FindText(std::string_view property) const {
  const StreamValue* v = Find(property);
  // An identifier is a different alternative, so a property written as an identifier is not text
  // here.
  if (const auto* s = v ? v->As<std::string>() : nullptr) return *s;
  return std::nullopt;
}

std::optional<std::string> StreamComponent::FindIdent(std::string_view property) const {
  const StreamValue* v = Find(property);
  if (const auto* id = v ? v->As<StreamIdent>() : nullptr) return id->name;
  return std::nullopt;
}

std::optional<bool> StreamComponent::FindBoolean(std::string_view property) const {
  const StreamValue* v = Find(property);
  if (const auto* b = v ? v->As<bool>() : nullptr) return *b;
  return std::nullopt;
}

std::optional<std::vector<std::string>> StreamComponent::FindStrings(std::string_view property) const {
  const StreamValue* v = Find(property);
  const auto* list = v ? v->As<StreamList>() : nullptr;
  if (list == nullptr) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(list->items.size());
  for (const StreamValue& item : list->items) {
    const auto* s = item.As<std::string>();
    // One item of another kind makes the whole result nullopt rather than a shortened list.
    if (s == nullptr) return std::nullopt;
    texts.push_back(*s);
  }
  return texts;
}

void StreamComponent::Set(std::string_view property, StreamValue value) {
  for (StreamProperty& p : properties) {
    // Replacing keeps the stored name's case and position: Set("caption", ...) on an existing
    // "Caption" changes only its value.
    if (EqualsIgnoreAsciiCase(p.name, property)) {
      p.value = std::move(value);
      return;
    }
  }
  properties.push_back({std::string(property), std::move(value)});
}

}  // namespace glintex
