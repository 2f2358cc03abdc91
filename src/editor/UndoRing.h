#pragma once
// The editor's undo history: 150 snapshot slots and the history positions
// that name them.
//
// - UndoOrder[position] is the slot (0..149) holding that position's
//   snapshot; UndoCount positions, UndoPosition the current one.
// - A fresh history (StartHistory) counts one placeholder position; the
//   first Push then fills slot 0 and names it from positions 0 and 1.
//   Further pushes take the slot after the last position's.
// - Past 150 positions the order rotates left by one, UndoFull is set and
//   the push reuses the slot of the position rotated out.
// - A push after undo appends after the last position: undone positions stay
//   in the history and a later undo passes through them.
// - UndoFresh makes the next push start over at slot 0.
// Slots hold PackedPicture snapshots, which keep their own size (lossless, a
// fraction of the raw size).
// Push and RestoreSnapshot cost one pass over the picture's pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/PackedPicture.h"
#include "picture/Bitmap.h"

namespace glintex {

class UndoRing {
 public:
  static constexpr int kSlots = 150;

  const std::vector<int>& UndoOrder() const { return UndoOrder_; }
  int UndoCount() const { return UndoCount_; }
  int UndoPosition() const { return UndoPosition_; }
  bool UndoFull() const { return UndoFull_; }
  bool UndoFresh() const { return UndoFresh_; }

  // A history begins (entering the editor with no history started): position
  // 0, one placeholder position, UndoFresh set.
  void StartHistory();
  // Empties the history: no positions, UndoFull cleared, UndoFresh set. The
  // slots keep their memory until they are overwritten.
  void ResetHistory();
  // The next push starts over at slot 0 ("Edit Normal Button" and "Edit
  // Mouse Over Button"): UndoFull cleared, UndoFresh set.
  void StartOverAtSlotZero();

  // PushUndoSnapshot's bookkeeping and copy: appends `picture` as a new position
  // and makes it the current one.
  void Push(const Bitmap& picture);

  // Undo's and redo's moves of UndoPosition. Undo refuses at position 1 or
  // below and steps over the last position (which is what the canvas shows);
  // redo refuses at the last position but one. True when the position moved.
  bool StepBack();
  bool StepForward();
  // Whether undo / redo would move and find a snapshot to show.
  bool CanStepBack() const { return !UndoFresh_ && UndoPosition_ > 1; }
  bool CanStepForward() const { return !UndoFresh_ && UndoPosition_ < UndoCount_ - 1; }

  // Unpacks the snapshot of the current position into `restore` and clears
  // UndoFull. Does nothing and returns false while UndoFresh is set (or the
  // position names no snapshot).
  bool RestoreSnapshot(Bitmap& restore);

  // Heap bytes held by the snapshots and the packing buffer.
  std::size_t MemoryBytes() const;

 private:
  std::vector<int> UndoOrder_;
  int UndoCount_ = 0;
  int UndoPosition_ = 0;
  bool UndoFull_ = false;
  bool UndoFresh_ = true;
  std::array<PackedPicture, kSlots> slots_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace glintex
