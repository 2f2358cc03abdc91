#include "nav/NavigationList.h"

#include <algorithm>

#include "nav/LinkPrefix.h"

namespace glintex {

namespace {

constexpr std::size_t kLastPosition = 0xFFFF;  // largest unsigned 16-bit position

}  // namespace

void NavigationList::Select(std::optional<std::size_t> position) {
  if (position && *position >= entries_.size()) position.reset();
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
  for (std::size_t i = entries_.size(); i > 0;) {
    --i;
    if (selected_ == i) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      selected_.reset();
    }
    context.ui.ProcessEvents();
    // Pending events may have shortened the list: walk on from what is left.
    i = std::min(i, entries_.size());
  }
  context.project.ProjectChanged = true;
}

void NavigationList::OnMoveUpClicked(const NavigationListContext& context) {
  if (selected_ && *selected_ <= kLastPosition) {
    const auto from = static_cast<std::uint16_t>(*selected_);
    // From position 0 this wraps to 65535, past the end: the first entry goes to the end.
    MoveListItem(from, static_cast<std::uint16_t>(from - 1));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::OnMoveDownClicked(const NavigationListContext& context) {
  if (selected_ && *selected_ <= kLastPosition) {
    const std::size_t from = *selected_;
    // Two places on, because the original is removed after the copy is in.
    // Held at 65535 rather than wrapped to the top of a list that long.
    const std::size_t to = std::min(from + 2, kLastPosition);
    MoveListItem(static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::OnEditClicked(const NavigationListContext& context) {
  if (entries_.empty()) return;
  const std::size_t index = selected_.value_or(0);
  const NavItem& entry = entries_[index];

  EntryDialog& dialog = context.entryDialog;
  // The link-type box stays as it is; no prefix is rewritten here.
  dialog.captionBox.SetText(entry.Caption);
  dialog.urlBox.SetText(entry.URL.empty() ? std::string(kLinkPrefixes[0]) : entry.URL);
  dialog.targetBox.SetText(entry.Target);
  dialog.altTextBox.SetText(entry.Alt);
  dialog.BeginModal();
  context.ui.ShowModal(dialog);
  if (dialog.Outcome() != 1 || index >= entries_.size()) return;

  const std::string& url = dialog.urlBox.Text();
  NavItem& edited = entries_[index];
  edited.Caption = dialog.captionBox.Text();
  edited.URL = UrlHasAddress(url) ? url : std::string();
  // Edit keeps a typed target as it stands.
  edited.Target = dialog.targetBox.Text();
  edited.Alt = dialog.altTextBox.Text();
}

void NavigationList::OnNavigationListDblClick(const NavigationListContext& context) {
  OnEditClicked(context);
}

void NavigationList::OnHorizontalClicked() { SetHorizontalChecked(!horizontal_); }

void NavigationList::OnVerticalClicked() { SetVerticalChecked(!vertical_); }

void NavigationList::SetHorizontalChecked(bool checked) {
  horizontal_ = checked;
  if (checked) vertical_ = false;
}

void NavigationList::SetVerticalChecked(bool checked) {
  vertical_ = checked;
  if (checked) horizontal_ = false;
}

void NavigationList::OnSpaceChange(int position) {
  space_ = std::clamp(position, kSpaceMin, kSpaceMax);
  spaceLabel_ = std::to_string(space_);
}

void NavigationList::MoveListItem(std::uint16_t from, std::uint16_t to) {
  if (from >= entries_.size()) return;
  const std::size_t source = from;
  const std::size_t before = std::min<std::size_t>(to, entries_.size());
  const auto at = [this](std::size_t i) {
    return entries_.begin() + static_cast<std::ptrdiff_t>(i);
  };
  // Inserting a copy before `before` and removing the original is a rotation.
  if (before > source) {
    std::rotate(at(source), at(source + 1), at(before));
    selected_ = before - 1;
  } else {
    std::rotate(at(before), at(source), at(source + 1));
    selected_ = before;
  }
}

void NavigationList::Clear() {
  entries_.clear();
  selected_.reset();
}

void NavigationList::ResetForNewProject() {
  Clear();
  OnSpaceChange(kSpaceDefault);
}

void NavigationList::SetEntries(std::vector<NavItem> entries) {
  entries_ = std::move(entries);
  selected_.reset();
}

}  // namespace glintex
