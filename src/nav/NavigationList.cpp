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

void NavigationList::sb1Click(const NavigationListContext& context) {
  Tfslide& dialog = context.fslide;
  // The target box keeps what the last use left in it.
  dialog.ename.Clear();
  dialog.eurl.Clear();
  dialog.ealt.Clear();
  dialog.elink.SetItemIndex(0);
  dialog.elinkChange();
  dialog.BeginModal();
  context.ui.ShowModal(dialog);
  if (dialog.Outcome() != 1) return;

  const std::string& url = dialog.eurl.Text();
  TNavItem entry;
  entry.Caption = dialog.ename.Text();
  entry.URL = UrlHasAddress(url) ? url : std::string();
  // Add takes a target only when it is one of the box's entries.
  entry.Target = dialog.cblink.ItemIndex() >= 0 ? dialog.cblink.Text() : std::string();
  entry.Alt = dialog.ealt.Text();
  entries_.push_back(std::move(entry));
}

void NavigationList::SB2Click(const NavigationListContext& context) {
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

void NavigationList::SB3Click(const NavigationListContext& context) {
  if (selected_ && *selected_ <= kLastPosition) {
    const auto from = static_cast<std::uint16_t>(*selected_);
    // From position 0 this wraps to 65535, past the end: the first entry goes to the end.
    MoveListItem(from, static_cast<std::uint16_t>(from - 1));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::sb4Click(const NavigationListContext& context) {
  if (selected_ && *selected_ <= kLastPosition) {
    const std::size_t from = *selected_;
    // Two places on, because the original is removed after the copy is in.
    // Held at 65535 rather than wrapped to the top of a list that long.
    const std::size_t to = std::min(from + 2, kLastPosition);
    MoveListItem(static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to));
  }
  context.project.ProjectChanged = true;
}

void NavigationList::SB5Click(const NavigationListContext& context) {
  if (entries_.empty()) return;
  const std::size_t index = selected_.value_or(0);
  const TNavItem& entry = entries_[index];

  Tfslide& dialog = context.fslide;
  // The link-type box stays as it is; no prefix is rewritten here.
  dialog.ename.SetText(entry.Caption);
  dialog.eurl.SetText(entry.URL.empty() ? std::string(kLinkPrefixes[0]) : entry.URL);
  dialog.cblink.SetText(entry.Target);
  dialog.ealt.SetText(entry.Alt);
  dialog.BeginModal();
  context.ui.ShowModal(dialog);
  if (dialog.Outcome() != 1 || index >= entries_.size()) return;

  const std::string& url = dialog.eurl.Text();
  TNavItem& edited = entries_[index];
  edited.Caption = dialog.ename.Text();
  edited.URL = UrlHasAddress(url) ? url : std::string();
  // Edit keeps a typed target as it stands.
  edited.Target = dialog.cblink.Text();
  edited.Alt = dialog.ealt.Text();
}

void NavigationList::navilistDblClick(const NavigationListContext& context) {
  SB5Click(context);
}

void NavigationList::rbhorizontalClick() { SetHorizontalChecked(!horizontal_); }

void NavigationList::rbverticalClick() { SetVerticalChecked(!vertical_); }

void NavigationList::SetHorizontalChecked(bool checked) {
  horizontal_ = checked;
  if (checked) vertical_ = false;
}

void NavigationList::SetVerticalChecked(bool checked) {
  vertical_ = checked;
  if (checked) horizontal_ = false;
}

void NavigationList::TrackBarChange(int position) {
  space_ = std::clamp(position, kSpaceMin, kSpaceMax);
  lspaceText_ = std::to_string(space_);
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
  TrackBarChange(kSpaceDefault);
}

void NavigationList::SetEntries(std::vector<TNavItem> entries) {
  entries_ = std::move(entries);
  selected_.reset();
}

}  // namespace glintex
