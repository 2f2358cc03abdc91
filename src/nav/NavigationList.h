#pragma once
// The entries of the navigation bar in display order, the one selected row
// (or none), and the bar's layout: the orientation choice "Horizontal" /
// "Vertical" (one of them, or briefly none while a project is opened) and the "Space"
// slider 0..25 with its label. Holds every handler of the list page.
//
// The list shows a row per entry, each followed by the rows of its
// sub-entries (its drop-down), so in a bar without drop-downs row i is
// entry i. Invariant: a selection always names an existing row.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nav/NavigationListContext.h"
#include "project/NavItem.h"

namespace glintex {

// One row of the list: an entry, or one of its sub-entries.
struct ListRow {
  std::size_t entry = 0;
  std::optional<std::size_t> subEntry;
  bool operator==(const ListRow&) const = default;
};

class NavigationList {
 public:
  static constexpr int kSpaceMin = 0;
  static constexpr int kSpaceMax = 25;
  static constexpr int kSpaceDefault = 4;

  const std::vector<NavItem>& Entries() const { return entries_; }
  // The rows in display order, and the selected one's position among them.
  std::vector<ListRow> Rows() const;
  std::optional<std::size_t> Selected() const { return selected_; }
  // The user selects a row; a position past the end selects nothing.
  void Select(std::optional<std::size_t> position);

  bool HorizontalChecked() const { return horizontal_; }
  bool VerticalChecked() const { return vertical_; }
  int Space() const { return space_; }
  const std::string& SpaceLabel() const { return spaceLabel_; }

  // "Add": a new entry at the end through the entry dialog.
  void OnAddClicked(const NavigationListContext& context);
  // "Remove": deletes the selected row (an entry with its drop-down, or a
  // sub-entry), walking the list from the last row and letting pending
  // events run after each one; marks the project changed even when nothing
  // was selected.
  void OnRemoveClicked(const NavigationListContext& context);
  // "Move Up": the selected entry one place up, with its drop-down; the first
  // one goes to the end. "Move Down": one place down; the last one stays.
  // Both mark the project changed even when nothing was selected. Moves go
  // through MoveListItem, so in a list longer than 65535 entries the ones
  // beyond its reach stay put. A selected sub-entry moves among its
  // siblings: up from the first or down from the last it stays.
  void OnMoveUpClicked(const NavigationListContext& context);
  void OnMoveDownClicked(const NavigationListContext& context);
  // "Edit": the selected row's entry or sub-entry, or the first entry when
  // none is selected, through the entry dialog. Nothing happens on an empty
  // list.
  void OnEditClicked(const NavigationListContext& context);
  // A double click in the list: the same as "Edit".
  void OnNavigationListDblClick(const NavigationListContext& context);
  // "Make Sub-entry": the selected entry goes into the drop-down of the
  // entry above, at its end (followed by the sub-entries it had, since one
  // level is all a bar has). Nothing for the first entry, a sub-entry or no
  // selection, or when the drop-down would hold more than kMaxSubEntries.
  void OnMakeSubEntryClicked(const NavigationListContext& context);
  // "Move Out": the selected sub-entry becomes an entry of its own, right
  // after the entry it belonged to. Nothing for an entry or no selection.
  void OnMoveOutClicked(const NavigationListContext& context);

  // A click on either orientation button chooses it and unchecks the other;
  // a click on the chosen one keeps it: the bar is laid out one way or the other.
  void OnHorizontalClicked();
  void OnVerticalClicked();
  // The slider moved: the position (kept within 0..25) and its label.
  void OnSpaceChange(int position);

  // Setting a box from code behaves as a click that leaves it so.
  void SetHorizontalChecked(bool checked);
  void SetVerticalChecked(bool checked);

  // Copies the entry at `from` to a new entry inserted before `to`, selects
  // the copy's row and removes the original. Positions are unsigned 16-bit: a
  // destination past the end means the end, so a move up from 0 (65535)
  // goes to the end. A source past the end moves nothing.
  void MoveListItem(std::uint16_t from, std::uint16_t to);

  // Empties the list (no selection).
  void Clear();
  // New project: no entries, slider back to 4; orientation is kept.
  void ResetForNewProject();
  // Opening a project: its entries replace the list, nothing selected.
  void SetEntries(std::vector<NavItem> entries);

 private:
  std::size_t RowCount() const;
  std::optional<ListRow> RowAt(std::size_t position) const;
  bool Exists(ListRow row) const;
  std::optional<ListRow> SelectedRow() const;
  std::size_t RowOf(ListRow row) const;
  NavItem& ItemAt(ListRow row);
  void MoveSubEntry(ListRow row, bool up);

  std::vector<NavItem> entries_;
  std::size_t subEntryRows_ = 0;  // sub-entries of all entries, so row counts stay cheap
  std::optional<std::size_t> selected_;  // a position among Rows()
  bool horizontal_ = true;
  bool vertical_ = false;
  int space_ = kSpaceDefault;
  std::string spaceLabel_ = std::to_string(kSpaceDefault);
};

}  // namespace glintex
