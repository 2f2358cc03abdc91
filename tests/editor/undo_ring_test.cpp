// The undo history's positions and slots, checked through what each
// position restores.
#include <gtest/gtest.h>

#include <vector>

#include "editor/UndoRing.h"
#include "EditorFixture.h"

namespace glintex {
namespace {

using testing::Pattern;

Bitmap Picture(int n) { return Pattern(4, 3, n); }

// The picture shown after `undos` undos, or an empty one when nothing is
// restored.
Bitmap At(UndoRing& ring, int undos) {
  for (int i = 0; i < undos; ++i) ring.StepBack();
  Bitmap out;
  ring.RestoreSnapshot(out);
  return out;
}

TEST(UndoRing, AFreshHistoryNamesSlotZeroFromThePlaceholderAndTheFirstPosition) {
  UndoRing ring;
  ring.StartHistory();
  EXPECT_EQ(ring.UndoCount(), 1);
  EXPECT_EQ(ring.UndoPosition(), 0);
  ring.Push(Picture(1));
  EXPECT_EQ(ring.UndoOrder(), (std::vector<int>{0, 0}));
  EXPECT_EQ(ring.UndoCount(), 2);
  EXPECT_EQ(ring.UndoPosition(), 2);
  EXPECT_FALSE(ring.UndoFresh());
  ring.Push(Picture(2));
  ring.Push(Picture(3));
  EXPECT_EQ(ring.UndoOrder(), (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(ring.UndoPosition(), 4);
}

TEST(UndoRing, UndoStepsOverTheShownPositionAndStopsAtOneRedoStopsBeforeTheLast) {
  UndoRing ring;
  ring.StartHistory();
  for (int n = 1; n <= 3; ++n) ring.Push(Picture(n));  // positions 0..3: 1, 1, 2, 3

  struct Step {
    bool back;
    bool moves;
    int position;
    int picture;
  };
  const Step steps[] = {
      {true, true, 2, 2},   {true, true, 1, 1},   {true, false, 1, 1}, {false, true, 2, 2},
      {false, true, 3, 3},  {false, false, 3, 3}, {true, true, 2, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << (s.back ? "undo" : "redo") << " to " << s.position);
    EXPECT_EQ(s.back ? ring.StepBack() : ring.StepForward(), s.moves);
    EXPECT_EQ(ring.UndoPosition(), s.position);
    Bitmap shown;
    ASSERT_TRUE(ring.RestoreSnapshot(shown));
    EXPECT_EQ(shown, Picture(s.picture));
  }
}

TEST(UndoRing, APushAfterUndoAppendsAndKeepsTheUndonePositions) {
  UndoRing ring;
  ring.StartHistory();
  ring.Push(Picture(1));
  ring.Push(Picture(2));  // A
  ring.Push(Picture(3));  // A + B
  ring.StepBack();        // shows A
  ring.Push(Picture(4));  // C drawn on A
  EXPECT_EQ(ring.UndoCount(), 5);
  EXPECT_EQ(ring.UndoPosition(), 5);
  EXPECT_EQ(At(ring, 1), Picture(3));  // back to A + B, the undone state
  EXPECT_EQ(At(ring, 1), Picture(2));
}

TEST(UndoRing, PastOneHundredAndFiftyPositionsThePushReusesTheOldestPositionsSlot) {
  UndoRing ring;
  ring.StartHistory();
  for (int n = 1; n <= 149; ++n) ring.Push(Picture(n));
  ASSERT_EQ(ring.UndoCount(), 150);
  EXPECT_FALSE(ring.UndoFull());
  EXPECT_EQ(ring.UndoOrder().back(), 148);

  ring.Push(Picture(150));
  EXPECT_TRUE(ring.UndoFull());
  EXPECT_EQ(ring.UndoCount(), 150);
  EXPECT_EQ(ring.UndoPosition(), 150);
  // Rotated left by one: the placeholder's entry went to the end and its
  // slot took the new picture.
  EXPECT_EQ(ring.UndoOrder().front(), 0);
  EXPECT_EQ(ring.UndoOrder()[1], 1);
  EXPECT_EQ(ring.UndoOrder().back(), 0);

  ring.Push(Picture(151));
  EXPECT_EQ(ring.UndoCount(), 150);
  EXPECT_EQ(ring.UndoOrder().front(), 1);
  EXPECT_EQ(ring.UndoOrder().back(), 0) << "the rotated-out position named slot 0 again";
  // Positions 148 and 149 now share slot 0: the first undo shows the newest
  // picture once more.
  EXPECT_EQ(At(ring, 1), Picture(151));
  EXPECT_FALSE(ring.UndoFull()) << "a restore clears UndoFull";
  EXPECT_EQ(At(ring, 1), Picture(149));
  // Undo on to position 1, which now holds what was pushed third.
  EXPECT_EQ(At(ring, 147), Picture(3));
  EXPECT_FALSE(ring.StepBack());
}

TEST(UndoRing, ResetEmptiesTheHistoryAndTheNextPushStartsAtSlotZero) {
  UndoRing ring;
  ring.StartHistory();
  for (int n = 1; n <= 5; ++n) ring.Push(Picture(n));
  ring.ResetHistory();
  EXPECT_EQ(ring.UndoCount(), 0);
  EXPECT_TRUE(ring.UndoFresh());
  Bitmap untouched = Picture(99);
  EXPECT_FALSE(ring.RestoreSnapshot(untouched)) << "nothing to restore in a fresh history";
  EXPECT_EQ(untouched, Picture(99));

  ring.Push(Picture(6));
  EXPECT_EQ(ring.UndoOrder(), (std::vector<int>{0}));
  EXPECT_EQ(ring.UndoPosition(), 1);
  EXPECT_FALSE(ring.StepBack());
  ring.Push(Picture(7));
  EXPECT_EQ(ring.UndoOrder(), (std::vector<int>{0, 1}));
  EXPECT_EQ(At(ring, 1), Picture(6));
}

TEST(UndoRing, StartingOverPutsTheNextSnapshotIntoSlotZero) {
  UndoRing ring;
  ring.StartHistory();
  for (int n = 1; n <= 3; ++n) ring.Push(Picture(n));  // order 0, 0, 1, 2
  ring.StartOverAtSlotZero();
  ring.Push(Picture(10));
  EXPECT_EQ(ring.UndoOrder(), (std::vector<int>{0, 0, 1, 2, 0}));
  ring.Push(Picture(11));
  EXPECT_EQ(ring.UndoOrder().back(), 1);
  // Positions 0, 1 and 4 show the new picture; position 2's slot (picture
  // 2's) took the push after it, position 3 kept picture 3.
  EXPECT_EQ(At(ring, 1), Picture(10));
  EXPECT_EQ(At(ring, 1), Picture(3));
  EXPECT_EQ(At(ring, 1), Picture(11));
  EXPECT_EQ(At(ring, 1), Picture(10));
}

TEST(UndoRing, StartingOverOnAFullHistoryStillLeavesUndoWorking) {
  UndoRing ring;
  ring.StartHistory();
  for (int n = 1; n <= 152; ++n) ring.Push(Picture(n));
  ring.StartOverAtSlotZero();
  ring.Push(Picture(200));
  ring.Push(Picture(201));
  EXPECT_FALSE(ring.UndoFresh());
  EXPECT_EQ(At(ring, 1), Picture(200));
}

}  // namespace
}  // namespace glintex
