#pragma once
// One component record of a component stream: class and component name, the
// properties in stream order, and owned child components. Look-ups compare
// property names without regard to ASCII case and return the first match;
// each is linear in the number of properties.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/stream/StreamValue.h"

namespace glintex {

struct StreamComponent {
  std::string className;
  std::string name;
  // Low bits of the optional prefix byte: 1 inherited, 2 child position
  // follows, 4 inline. 0 means no prefix byte.
  std::uint8_t flags = 0;
  std::optional<std::int64_t> childPosition;
  std::vector<StreamProperty> properties;
  std::vector<StreamComponent> children;

  const StreamValue* Find(std::string_view property) const;
  std::optional<std::int64_t> FindInteger(std::string_view property) const;
  // Any of the string forms.
  std::optional<std::string> FindText(std::string_view property) const;
  std::optional<std::string> FindIdent(std::string_view property) const;
  std::optional<bool> FindBoolean(std::string_view property) const;
  // A list of strings ("Items.Strings"); nullopt when missing, when not a
  // list, or when an item is not a string.
  std::optional<std::vector<std::string>> FindStrings(std::string_view property) const;

  // Replaces the first property of that name or appends a new one.
  void Set(std::string_view property, StreamValue value);

  bool operator==(const StreamComponent&) const = default;
};

}  // namespace glintex
