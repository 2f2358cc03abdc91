/*
 * Keeps the bar's entries, each with one level of sub-entries, and flattens them into rows: an
 * entry row followed by its sub-entry rows. The selection is a flat row position, so every change
 * to entries or sub-entries must reselect through RowOf or reset it. subEntryRows_ caches the
 * total sub-entry count, so every method that adds or removes a sub-entry adjusts it too. The
 * handlers reach the entry dialog, event processing and the project's changed flag only through
 * the context they are given.
 */
#include "nav/NavigationList.h"

#include <algorithm>

#include "nav/LinkPrefix.h"

namespace glintex {

namespace {

// Entries past this index cannot be named by MoveListItem's 16-bit positions, so the move handlers
// leave them in place.
constexpr std::size_t kLastPosition = 0xFFFF;  // largest unsigned 16-bit position

}  // namespace

// With entry 0 holding two sub-entries and entry 1 none, this gives (0,-), (0,0), (0,1), (1,-).
std::vector<ListRow> NavigationList::Rows() const {
  std::vector<ListRow> rows;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    rows.push_back({i, std::nullopt});
    for (std::size_t m = 0; m < entries_[i].subEntries.size(); ++m) rows.push_back({i, m});
  }
  return rows;
}

// Correct only while subEntryRows_ matches the sum of all subEntries sizes.
std::size_t NavigationList::RowCount() const { return entries_.size() + subEntryRows_; }

// Each entry takes one row, then its sub-entries take theirs; in the example above position 3
// skips 1 + 2 rows of entry 0 and lands on entry 1. A position past the last row gives nothing.
std::optional<ListRow> NavigationList::RowAt(std::size_t position) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (position == 0) return ListRow{i, std::nullopt};
    --position;
    const std::size_t subs = entries_[i].subEntries.size();
    if (position < subs) return ListRow{i, position};
    position -= subs;
  }
  return std::nullopt;
}

bool NavigationList::Exists(ListRow row) const {
  if (row.entry >= entries_.size()) return false;
  return !row.subEntry || *row.subEntry < entries_[row.entry].subEntries.size();
}

std::optional<ListRow> NavigationList::SelectedRow() const {
  if (!selected_) return std::nullopt;
  return RowAt(*selected_);
}

// The inverse of RowAt: entry rows before this one plus every earlier entry's sub-entries, e.g.
// (1,-) is 1 + 2 = 3 and (0,1) is 0 + 1 + 1 = 2.
std::size_t NavigationList::RowOf(ListRow row) const {
  std::size_t position = row.entry;
  for (std::size_t i = 0; i < row.entry && i < entries_.size(); ++i) {
    position += entries_[i].subEntries.size();
  }
  return row.subEntry ? position + 1 + *row.subEntry : position;
}

void NavigationList::Select(std::optional<std::size_t> position) {
  // Dropping an out-of-range position keeps the rule that a selection names an existing row.
  if (position && *position >= RowCount()) position.reset();
  selected_ = position;
}

void NavigationList::OnAddClicked(const NavigationListContext& context) {
  EntryDialog& dialog = context.entryDialog;
  // The target box keeps what the last use left in it.
  dialog.captionBox.Clear();
  dialog.urlBox.Clear();
  dialog.altTextBox.Clear();
  dialog.linkTypeBox.SetItemIndex(0);
  dialog.OnLinkTypeChange();
  dialog.BeginModal();
  context.ui.ShowModal(dialog);
  // Any outcome other than 1 adds nothing.
  if (dialog.Outcome() != 1) return;

  const std::string& url = dialog.urlBox.Text();
  NavItem entry;
  entry.Caption = dialog.captionBox.Text();
  entry.URL = UrlHasAddress(url) ? url : std::string();
  // Add takes a target only when it is one of the box's entries.
  entry.Target = dialog.targetBox.ItemIndex() >= 0 ? dialog.targetBox.Text() : std::string();
  entry.Alt = dialog.altTextBox.Text();
  entries_.push_back(std::move(entry));
}

void NavigationList::OnRemoveClicked(const NavigationListContext& context) {
  // Once a row is removed the selection is reset, so at most one row goes per click; the walk goes
  // on only to let events run.
  for (std::size_t i = RowCount(); i > 0;) {
    --i;
    if (selected_ == i) {
      const ListRow row = *RowAt(i);
      if (row.subEntry) {
        std::vector<NavItem>& subs = entries_[row.entry].subEntries;
        subs.erase(subs.begin() + static_cast<std::ptrdiff_t>(*row.subEntry));
        --subEntryRows_;
      } else {
        // The dropped sub-entries leave the count before the erase destroys them.
        subEntryRows_ -= entries_[row.entry].subEntries.size();
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row.entry));
      }
      selected_.reset();
    }
    context.ui.ProcessEvents();
    // Pending events may have shortened the list: walk on from what is left.
    i = std::min(i, RowCount());
  }
  context.project.ProjectChanged = true;
}

// A sub-entry one place among its siblings; at either end it stays.
void NavigationList::MoveSubEntry(ListRow row, bool up) {
  std::vector<NavItem>& subs = entries_[row.entry].subEntries;
  const std::size_t m = *row.subEntry;
  // When m is 0, m - 1 wraps around, but the guard below returns before `to` is used.
  const std::size_t to = up ? m - 1 : m + 1;
  if ((up && m == 0) || to >= subs.size()) return;
  std::swap(subs[m], subs[to]);
  // The selection follows the moved sub-entry to its new row.
  selected_ = RowOf({row.entry, to});
}

void NavigationList::OnMoveUpClicked(const NavigationListContext& context) {
  const std::optional<ListRow> row = SelectedRow();
  if (row && row->subEntry) {
    MoveSubEntry(*row, true);
  } else if (row && row->entry <= kLastPosition) {
    const auto from = static_cast<std::uint16_t>(row->entry);
    // From position 0 this wraps to 65535, past the end: the first entry goes to the end.
    MoveListItem(from, static_cast<std::uint16_t>(from - 1));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::OnMoveDownClicked(const NavigationListContext& context) {
  const std::optional<ListRow> row = SelectedRow();
  if (row && row->subEntry) {
    MoveSubEntry(*row, false);
  } else if (row && row->entry <= kLastPosition) {
    const std::size_t from = row->entry;
    // Two places on, because the original is removed after the copy is in.
    // Held at 65535 rather than wrapped to the top of a list that long.
    const std::size_t to = std::min(from + 2, kLastPosition);
    // For example, from 2 in a list of five, `to` is 4; MoveListItem inserts before 4 and the
    // entry ends at index 3.
    MoveListItem(static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::OnEditClicked(const NavigationListContext& context) {
  if (entries_.empty()) return;
  // No selection means row (0,-), the first entry; the empty check above makes it exist.
  const ListRow row = SelectedRow().value_or(ListRow{});
  const NavItem& entry = ItemAt(row);

  EntryDialog& dialog = context.entryDialog;
  // The link-type box stays as it is; no prefix is rewritten here.
  dialog.captionBox.SetText(entry.Caption);
  dialog.urlBox.SetText(entry.URL.empty() ? std::string(kLinkPrefixes[0]) : entry.URL);
  dialog.targetBox.SetText(entry.Target);
  dialog.altTextBox.SetText(entry.Alt);
  dialog.BeginModal(EntryDialog::Purpose::Edit);
  context.ui.ShowModal(dialog);
  // Pending events may have changed the list while the dialog was open.
  if (dialog.Outcome() != 1 || !Exists(row)) return;

  const std::string& url = dialog.urlBox.Text();
  // Looked up again, because the reference taken before the dialog may no longer be valid after
  // the events it ran.
  NavItem& edited = ItemAt(row);
  edited.Caption = dialog.captionBox.Text();
  edited.URL = UrlHasAddress(url) ? url : std::string();
  // Edit keeps a typed target as it stands.
  edited.Target = dialog.targetBox.Text();
  edited.Alt = dialog.altTextBox.Text();
}

void NavigationList::OnNavigationListDblClick(const NavigationListContext& context) {
  OnEditClicked(context);
}

NavItem& NavigationList::ItemAt(ListRow row) {
  NavItem& entry = entries_[row.entry];
  // Does no bounds check; callers pass a row that exists.
  return row.subEntry ? entry.subEntries[*row.subEntry] : entry;
}

void NavigationList::OnMakeSubEntryClicked(const NavigationListContext& context) {
  const std::optional<ListRow> row = SelectedRow();
  if (!row || row->subEntry || row->entry == 0) return;
  NavItem& above = entries_[row->entry - 1];
  NavItem moved = std::move(entries_[row->entry]);
  // On overflow, the entry is moved back into its slot unchanged.
  if (above.subEntries.size() + 1 + moved.subEntries.size() > static_cast<std::size_t>(kMaxSubEntries)) {
    entries_[row->entry] = std::move(moved);
    return;
  }
  std::vector<NavItem> itsOwn = std::move(moved.subEntries);
  // Clearing makes the moved-from vector surely empty, so the new sub-entry has none of its own
  // and the bar keeps one level.
  moved.subEntries.clear();
  const std::size_t at = above.subEntries.size();
  above.subEntries.push_back(std::move(moved));
  for (NavItem& sub : itsOwn) above.subEntries.push_back(std::move(sub));
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row->entry));
  // The moved entry becomes one more sub-entry row; its own sub-entries were already counted, so
  // the row count stays the same.
  ++subEntryRows_;
  // E.g. A with one sub-entry and B (row 2) with two: A's list becomes a0, B, b0, b1, and
  // RowOf({0,1}) = 2 keeps the same row selected.
  selected_ = RowOf({row->entry - 1, at});
  context.project.ProjectChanged = true;
}

void NavigationList::OnMoveOutClicked(const NavigationListContext& context) {
  const std::optional<ListRow> row = SelectedRow();
  if (!row || !row->subEntry) return;
  std::vector<NavItem>& subs = entries_[row->entry].subEntries;
  NavItem moved = std::move(subs[*row->subEntry]);
  subs.erase(subs.begin() + static_cast<std::ptrdiff_t>(*row->subEntry));
  --subEntryRows_;
  // The new entry's row comes right after the last remaining sub-entry row of its former parent.
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row->entry + 1), std::move(moved));
  selected_ = RowOf({row->entry + 1, std::nullopt});
  context.project.ProjectChanged = true;
}

void NavigationList::OnHorizontalClicked() { SetHorizontalChecked(true); }

void NavigationList::OnVerticalClicked() { SetVerticalChecked(true); }

// Checking one unchecks the other; unchecking leaves both false.
void NavigationList::SetHorizontalChecked(bool checked) {
  horizontal_ = checked;
  if (checked) vertical_ = false;
}

void NavigationList::SetVerticalChecked(bool checked) {
  vertical_ = checked;
  if (checked) horizontal_ = false;
}

void NavigationList::OnSpaceChange(int position) {
  // Out-of-range positions are clamped before the label is made, so the label shows the stored
  // value.
  space_ = std::clamp(position, kSpaceMin, kSpaceMax);
  spaceLabel_ = std::to_string(space_);
}

void NavigationList::MoveListItem(std::uint16_t from, std::uint16_t to) {
  if (from >= entries_.size()) return;
  const std::size_t source = from;
  // Any destination past the end means "insert at the end".
  const std::size_t before = std::min<std::size_t>(to, entries_.size());
  const auto at = [this](std::size_t i) {
    return entries_.begin() + static_cast<std::ptrdiff_t>(i);
  };
  // Inserting a copy before `before` and removing the original is a rotation.
  std::size_t moved = before;
  // Moving down, e.g. from 1 before 3 in A,B,C,D: rotate gives A,C,B,D and the entry is at 2, one
  // less than `before`, because its old slot is gone.
  if (before > source) {
    std::rotate(at(source), at(source + 1), at(before));
    moved = before - 1;
  } else {
    // Moving up, e.g. from 2 before 1: rotate gives A,C,B,D with the entry at 1.
    std::rotate(at(before), at(source), at(source + 1));
  }
  // RowOf maps the entry index to its row, since sub-entry rows shift positions.
  selected_ = RowOf({moved, std::nullopt});
}

void NavigationList::Clear() {
  entries_.clear();
  subEntryRows_ = 0;
  selected_.reset();
}

void NavigationList::ResetForNewProject() {
  Clear();
  // Going through OnSpaceChange keeps the label in step with the value.
  OnSpaceChange(kSpaceDefault);
}

void NavigationList::SetEntries(std::vector<NavItem> entries) {
  entries_ = std::move(entries);
  subEntryRows_ = 0;
  // A replaced list brings its own sub-entries, so the cached count is rebuilt from them.
  for (const NavItem& entry : entries_) subEntryRows_ += entry.subEntries.size();
  selected_.reset();
}

}  // namespace glintex
