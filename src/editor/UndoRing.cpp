/*
 * Keeps history positions as indexes into 150 packed snapshot slots. Push grows UndoOrder_, or
 * rotates it once it is full, then packs the picture into the slot of the new last position.
 * StepBack and StepForward only move UndoPosition_; RestoreSnapshot then unpacks the slot that
 * position names.
 */
#include "editor/UndoRing.h"

#include <algorithm>

namespace glintex {

void UndoRing::StartHistory() {
  UndoPosition_ = 0;
  UndoFresh_ = true;
  UndoCount_ = 1;
  UndoOrder_.assign(1, 0);
}

void UndoRing::ResetHistory() {
  UndoCount_ = 0;
  UndoOrder_.clear();
  UndoFull_ = false;
  UndoFresh_ = true;
}

void UndoRing::StartOverAtSlotZero() {
  UndoFull_ = false;
  UndoFresh_ = true;
}

void UndoRing::Push(const Bitmap& picture) {
  ++UndoCount_;
  if (UndoCount_ > kSlots) {
    UndoFull_ = true;
    UndoCount_ = kSlots;
    // At the 151st position the oldest entry rotates to the end. That slot is then overwritten
    // below, and UndoOrder_ stays at 150 entries.
    std::rotate(UndoOrder_.begin(), UndoOrder_.begin() + 1, UndoOrder_.end());
  }
  if (!UndoFull_) {
    UndoOrder_.resize(static_cast<std::size_t>(UndoCount_), 0);
    if (UndoFresh_) {
      UndoOrder_[0] = 0;
    } else {
      const std::size_t last = UndoOrder_.size() - 1;
      // Each new slot is the previous position's slot plus one, wrapping 150 to 0. After
      // StartHistory the pushes give [0,0], then [0,0,1], then [0,0,1,2].
      const int next = last > 0 ? UndoOrder_[last - 1] + 1 : 0;
      UndoOrder_[last] = next > kSlots - 1 ? 0 : next;
    }
  }
  // A push always ends a fresh start, even one that found the history full
  // (otherwise every later undo would be refused as "fresh").
  UndoFresh_ = false;
  const int slot = UndoOrder_[static_cast<std::size_t>(UndoCount_ - 1)];
  slots_[static_cast<std::size_t>(slot)].Pack(picture, scratch_);
  UndoPosition_ = UndoCount_;
}

bool UndoRing::StepBack() {
  if (UndoPosition_ <= 1) return false;
  // At the end, undo steps over the snapshot just pushed. Position 4 of count 4 lands on 2,
  // skipping position 3, which holds what the canvas shows.
  if (UndoPosition_ == UndoCount_) --UndoPosition_;
  --UndoPosition_;
  return true;
}

bool UndoRing::StepForward() {
  // With count 4, redo goes at most to position 3.
  if (UndoPosition_ >= UndoCount_ - 1) return false;
  ++UndoPosition_;
  return true;
}

bool UndoRing::RestoreSnapshot(Bitmap& restore) {
  if (UndoFresh_) return false;
  if (UndoPosition_ < 0 || UndoPosition_ >= static_cast<int>(UndoOrder_.size())) return false;
  const int slot = UndoOrder_[static_cast<std::size_t>(UndoPosition_)];
  if (!slots_[static_cast<std::size_t>(slot)].Unpack(restore)) return false;
  UndoFull_ = false;
  if (UndoCount_ == 0) UndoFresh_ = true;
  return true;
}

std::size_t UndoRing::MemoryBytes() const {
  // The capacity is counted, not the size, because reserved buffer memory stays held.
  std::size_t total = scratch_.capacity();
  for (const PackedPicture& slot : slots_) total += slot.MemoryBytes();
  return total;
}

}  // namespace glintex
