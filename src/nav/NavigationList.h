#pragma once
// The entries of the navigation bar in display order, the one selected entry
// (or none), and the bar's layout: the orientation pair "Horizontal" /
// "Vertical" (at most one checked, both may be unchecked) and the "Space"
// slider 0..25 with its label. Holds every handler of the list page.
// Invariant: a selection always names an existing entry.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nav/NavigationListContext.h"
#include "project/NavItem.h"

namespace glintex {

class NavigationList {
 public:
  static constexpr int kSpaceMin = 0;
  static constexpr int kSpaceMax = 25;
  static constexpr int kSpaceDefault = 4;

  const std::vector<NavItem>& Entries() const { return entries_; }
  std::optional<std::size_t> Selected() const { return selected_; }
  // The user selects a row; a position past the end selects nothing.
  void Select(std::optional<std::size_t> position);

  bool HorizontalChecked() const { return horizontal_; }
  bool VerticalChecked() const { return vertical_; }
  int Space() const { return space_; }
  const std::string& SpaceLabel() const { return spaceLabel_; }

  // "Add": a new entry at the end through the entry dialog.
  void OnAddClicked(const NavigationListContext& context);
  // "Remove": deletes the selected entry, walking the list from the last
  // entry and letting pending events run after each one; marks the project
  // changed even when nothing was selected.
  void OnRemoveClicked(const NavigationListContext& context);
  // "Move Up": the selected entry one place up; the first one goes to the end.
  // "Move Down": one place down; the last one stays. Both mark the project
  // changed even when nothing was selected. Moves go through MoveListItem, so
  // in a list longer than 65535 entries the ones beyond its reach stay put.
  void OnMoveUpClicked(const NavigationListContext& context);
  void OnMoveDownClicked(const NavigationListContext& context);
  // "Edit": the selected entry, or the first one when none is selected,
  // through the entry dialog. Nothing happens on an empty list.
  void OnEditClicked(const NavigationListContext& context);
  // A double click in the list: the same as "Edit".
  void OnNavigationListDblClick(const NavigationListContext& context);

  // A click on either orientation box flips it; checking one unchecks the other.
  void OnHorizontalClicked();
  void OnVerticalClicked();
  // The slider moved: the position (kept within 0..25) and its label.
  void OnSpaceChange(int position);

  // Setting a box from code behaves as a click that leaves it so.
  void SetHorizontalChecked(bool checked);
  void SetVerticalChecked(bool checked);

  // Copies the entry at `from` to a new entry inserted before `to`, selects
  // the copy and removes the original. Positions are unsigned 16-bit: a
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
  std::vector<NavItem> entries_;
  std::optional<std::size_t> selected_;
  bool horizontal_ = true;
  bool vertical_ = false;
  int space_ = kSpaceDefault;
  std::string spaceLabel_ = std::to_string(kSpaceDefault);
};

}  // namespace glintex
