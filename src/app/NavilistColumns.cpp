/*
 * Produces the same four columns as NavigationListColumns, but as TListColumn values: each heading
 * is read under its key in section Navigate and paired with a fixed width.
 */
#include "app/NavilistColumns.h"

namespace glintex {

std::vector<TListColumn> NavilistColumns(const LanguageTexts& texts) {
  struct Column {
    const char* key;
    int width;
  };
  static constexpr Column kColumns[] = {
      {"Caption", 150}, {"URL", 260}, {"Target", 100}, {"Alt", 100}};
  std::vector<TListColumn> columns;
  for (const Column& c : kColumns)
    columns.push_back({texts.Text("Navigate", c.key, c.key), c.width});
  return columns;
}

}  // namespace glintex
