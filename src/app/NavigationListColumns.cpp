/*
 * Builds the navigation list's four columns in a fixed order, each heading read under its own key
 * in section Navigate and paired with a fixed pixel width.
 */
#include "app/NavigationListColumns.h"

namespace glintex {

std::vector<ListColumn> NavigationListColumns(const LanguageTexts& texts) {
  struct Column {
    const char* key;
    int width;
  };
  static constexpr Column kColumns[] = {
      {"Caption", 150}, {"URL", 260}, {"Target", 100}, {"Alt", 100}};
  std::vector<ListColumn> columns;
  for (const Column& c : kColumns)
    columns.push_back({texts.Text("Navigate", c.key, c.key), c.width});
  return columns;
}

}  // namespace glintex
