#pragma once
// One entry of the navigation bar, in the order the project files store it,
// with the entries of its drop-down. A sub-entry is an entry too, so a
// deeper level needs no other type; the bar uses one level today.
#include <string>
#include <vector>

namespace glintex {

struct NavItem {
  std::string Caption;  // drawn on the button pictures; may be empty
  std::string URL;      // with its scheme prefix, or empty
  std::string Target;   // "_blank", "_self", "_parent", "_top" or empty
  std::string Alt;      // alternate text of the image; may be empty
  std::vector<NavItem> subEntries{};  // the drop-down's entries, in order

  friend bool operator==(const NavItem&, const NavItem&) = default;
};

// At most this many sub-entries under one entry.
inline constexpr int kMaxSubEntries = 200;

// True when some entry of the bar has a drop-down.
inline bool HasSubEntries(const std::vector<NavItem>& entries) {
  for (const NavItem& entry : entries) {
    if (!entry.subEntries.empty()) return true;
  }
  return false;
}

}  // namespace glintex
