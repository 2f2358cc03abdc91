#pragma once
// A track bar's position within its range. Like the control it stands for,
// it reports a change only when the position really moves, so a dialog runs
// its change handler exactly when the bar's picture would.
#include <algorithm>

namespace glintex {

class TrackBar {
 public:
  constexpr TrackBar(int min, int max, int position)
      : min_(min), max_(max), position_(std::clamp(position, min, max)) {}

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }

  // Moves to `position`, limited to the range; true when the position changed.
  bool SetPosition(int position) {
    const int limited = std::clamp(position, min_, max_);
    if (limited == position_) return false;
    position_ = limited;
    return true;
  }

 private:
  int min_;
  int max_;
  int position_;
};

}  // namespace glintex
