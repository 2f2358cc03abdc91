#pragma once
// The member "listfile.dat": a component stream of the navigation list view,
// a TListView named navilist. The program relies on two properties:
// Columns (a collection of items with Caption and Width; the headings come
// back in the language in force when the project was saved) and the binary
// Items.Data (the entries, see ItemsData.h).
//
// The writer stores just those two, Columns first as the platform orders
// them; like the platform it leaves Items.Data out for an empty list. The
// reader also takes the platform's full form of the list view: layout
// properties, handler bindings and anything else of any value type are
// skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/NavItem.h"

namespace glintex {

// One column of the list view.
struct ListColumn {
  static constexpr int kDefaultWidth = 50;  // the platform's column width when none is stored

  std::string Caption;
  int Width = kDefaultWidth;
  bool operator==(const ListColumn&) const = default;
};

struct ListMemberValues {
  // nullopt when the stream holds no usable Columns (missing, not a
  // collection, or empty): the list keeps its own.
  std::optional<std::vector<ListColumn>> columns;
  // Empty when the stream holds no Items.Data.
  std::vector<NavItem> entries;
  bool operator==(const ListMemberValues&) const = default;
};

std::string WriteListMember(const std::vector<ListColumn>& columns,
                            const std::vector<NavItem>& entries);

// Throws ComponentStreamError for a damaged stream, ProjectMemberError for a
// stream that is not a TListView or whose Items.Data is not binary or is
// damaged (the entries would be lost). Columns that are not a collection or
// hold no column are skipped; in a column, a Caption or Width of another kind
// takes the default.
ListMemberValues ReadListMember(std::string_view stream);

}  // namespace glintex
