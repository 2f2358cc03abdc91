// The drag shapes: a dashed rubber band in pen mode NOT (XOR with the pen
// colour after a right press) that each move erases exactly, and the
// finished shape the release draws with the pen width and the brush.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ToolFixture.h"

namespace glintex {
namespace {

using testing::FirstDifference;
using testing::kRed;
using testing::kTeal;

// Pairs a drag tool with a function that draws the same shape straight onto a Canvas, so each test
// builds its expected bitmap without going through the editor.
struct DragShape {
  const char* name;
  Tool tool;
  void (*draw)(Canvas&, Point, Point);
};

// Index 0 is the rectangle and index 1 the line; other tests pick these two out by position.
const DragShape kShapes[] = {
    {"rectangle", Tool::Rectangle,
     [](Canvas& c, Point a, Point b) { c.Rectangle(a.x, a.y, b.x, b.y); }},
    {"line", Tool::Line,
     [](Canvas& c, Point a, Point b) {
       c.MoveTo(a.x, a.y);
       c.LineTo(b.x, b.y);
     }},
    {"ellipse", Tool::Ellipse,
     [](Canvas& c, Point a, Point b) { c.Ellipse(a.x, a.y, b.x, b.y); }},
    {"rounded rectangle", Tool::RoundRect,
     [](Canvas& c, Point a, Point b) {
       // The corner radii are half the drag's width and height, made positive: a drag from (20,20)
       // to (150,80) gives abs(-130/2) = 65 and abs(-60/2) = 30.
       c.RoundRect(a.x, a.y, b.x, b.y, std::abs((a.x - b.x) / 2), std::abs((a.y - b.y) / 2));
     }},
};

class EditorShapesTest : public testing::ToolFixture {
 protected:
  // The plain canvas with `shape` drawn from a to b.
  static Bitmap With(const DragShape& shape, Pen pen, Brush brush, Point a, Point b) {
    // 450 by 112 is the canvas a 100x25 picture fills at ZoomScale 4.5 (112.5 truncated), which is
    // what EnterPlain(100, 25) gives in these tests.
    Bitmap picture(450, 112);
    Canvas canvas(picture);
    canvas.pen = pen;
    canvas.brush = brush;
    shape.draw(canvas, a, b);
    return picture;
  }
  static Pen Outline(PenMode mode, Color color, int width = 1) {
    // The rubber band's pen is dashed, takes the given mode and is 1 pixel wide unless a width is
    // passed.
    return {color, width, PenStyle::Dash, mode};
  }
  static Pen Finished(Color color, int width = 4) {
    // The default width 4 is pen size 1 times the whole part of ZoomScale 4.5, the finished width
    // for a 100x25 picture.
    return {color, width, PenStyle::Solid, PenMode::Copy};
  }
  // The brush colour is unused because a clear brush leaves the inside of a shape unfilled.
  static Brush Clear() { return {0, BrushStyle::Clear}; }
};

// Runs a full press, two moves and a release for every shape, once with each mouse button.
TEST_F(EditorShapesTest, EachMoveErasesTheRubberBandAndDrawsItAnew) {
  struct Button {
    MouseButton button;
    PenMode mode;
    Color color;
  };
  for (const DragShape& shape : kShapes) {
    // The colour is both the band's and the finished shape's: red after a left press, teal after a
    // right one.
    for (const Button p : {Button{MouseButton::Left, PenMode::Not, kRed},
                           Button{MouseButton::Right, PenMode::Xor, kTeal}}) {
      SCOPED_TRACE(std::string(shape.name) + (p.mode == PenMode::Xor ? " right" : " left"));
      EnterPlain(100, 25);
      editor.OnToolClicked(ToolContext(), shape.tool);
      // The moves must carry the held bit of the pressed button, or the editor would treat them as
      // moves with no button down.
      const unsigned held = testing::HeldFlag(p.button);
      Press(20, 20, p.button);
      // The press by itself leaves the canvas plain white.
      EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Bitmap(450, 112)), "");
      Move(100, 60, held);
      EXPECT_EQ(FirstDifference(editor.WorkingBitmap,
                                With(shape, Outline(p.mode, p.color), Clear(), {20, 20}, {100, 60})),
                "");
      EXPECT_EQ(FirstDifference(editor.DisplayBitmap, editor.WorkingBitmap), "")
          << "the canvas shows the band at the mouse";
      // Status panel 1 shows the start and current picture pixels, counted from 1: 20/4.5
      // truncates to 4, giving 5; 100/4.5 to 22, giving 23; and 60/4.5 to 13, giving 14.
      EXPECT_EQ(status[1], "5:5 / 23:14");
      // Only one band can be on the canvas after this move, so the first band must have been
      // erased exactly.
      Move(150, 80, held);
      EXPECT_EQ(FirstDifference(editor.WorkingBitmap,
                                With(shape, Outline(p.mode, p.color), Clear(), {20, 20}, {150, 80})),
                "");
      EXPECT_EQ(editor.ShapeEnd, (Point{150, 80}));
      // The count is taken just before the release so that the release alone can be checked to add
      // one undo step.
      const int count = editor.history.UndoCount();
      Release(150, 80, p.button);
      EXPECT_EQ(FirstDifference(editor.WorkingBitmap,
                                Committed(With(shape, Finished(p.color), Clear(), {20, 20}, {150, 80}))),
                "");
      EXPECT_FALSE(editor.ShapeInProgress);
      EXPECT_EQ(editor.history.UndoCount(), count + 1);
      // The end pixel now comes from the release point: 150/4.5 truncates to 33 and 80/4.5 to 17,
      // giving 34:18.
      EXPECT_EQ(status[1], "5:5 / 34:18");
    }
  }
}

// With the wide outline on, the band uses the finished pen width, here pen size 2 times 4 = 8.
TEST_F(EditorShapesTest, TheOutlineButtonGivesTheBandThePenWidth) {
  EnterPlain(100, 25);
  editor.OnPenSizeChange(2);
  editor.OnPenWideOutlineClicked();
  editor.OnToolClicked(ToolContext(), Tool::Rectangle);
  Press(20, 20);
  EXPECT_EQ(editor.workingPen.width, 8);
  Move(200, 90);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, With(kShapes[0], Outline(PenMode::Not, kRed, 8),
                                                       Clear(), {20, 20}, {200, 90})),
            "");
  // Choosing the thin outline while the drag is still open affects only the next press, which goes
  // back to a 1-pixel band.
  editor.OnThinOutlineClicked();
  Release(200, 90);
  Press(20, 20);
  EXPECT_EQ(editor.workingPen.width, 1);
}

// Runs one drag per shape with the solid brush, whose colour is red, the foreground.
TEST_F(EditorShapesTest, ASolidBrushFillsTheFinishedShapeWithItsColour) {
  for (const DragShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    EnterPlain(100, 25);
    editor.OnSolidBrushClicked();
    editor.OnToolClicked(ToolContext(), shape.tool);
    Drag({{20, 20}, {80, 50}, {150, 80}});
    EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Committed(With(shape, Finished(kRed),
                                                         {kRed, BrushStyle::Solid}, {20, 20},
                                                         {150, 80}))),
              "");
    // The line is skipped because it has no inside; the draw function pointers are compared to
    // tell which entry it is.
    if (shape.draw != kShapes[1].draw) {
      // Canvas point (85,50) lies inside every other shape dragged from (20,20) to (150,80).
      EXPECT_EQ(editor.WorkingBitmap.Pixel(85, 50), kRed);
    }
    // Each iteration turns the solid brush on again after this resets it.
    editor.OnClearBrushClicked();
  }
}

TEST_F(EditorShapesTest, TheEndOfADragAwayFromTheLastMoveLeavesNoBandBehind) {
  struct End {
    const char* name;
    std::function<void()> end;
    Point at;  // where the drag ends
  };
  // A release, or the commit of a flip or a dialog while the press is
  // followed, which ends the drag at the top left.
  const End ends[] = {{"release", [this] { Release(150, 80); }, {150, 80}},
                      {"commit", [this] { editor.Commit(ToolContext()); }, {0, 0}}};
  // Each end is tried on every shape after the same press at (20,20) and move to (100,60).
  for (const End& e : ends) {
    for (const DragShape& shape : kShapes) {
      SCOPED_TRACE(std::string(shape.name) + " " + e.name);
      EnterPlain(100, 25);
      editor.OnToolClicked(ToolContext(), shape.tool);
      Press(20, 20);
      Move(100, 60);
      const int count = editor.history.UndoCount();
      e.end();
      EXPECT_EQ(FirstDifference(editor.WorkingBitmap,
                                Committed(With(shape, Finished(kRed), Clear(), {20, 20}, e.at))),
                "");
      EXPECT_FALSE(editor.ShapeInProgress);
      EXPECT_EQ(editor.history.UndoCount(), count + 1);
    }
  }
}

// A press and release at the same point draw a shape of no size. The pen colour left behind
// afterwards is black, and that is the colour the next drag finishes in.
TEST_F(EditorShapesTest, AShapeReleasedWithoutAMoveIsDrawnInTheBandsBlack) {
  EnterPlain(100, 25);
  editor.OnToolClicked(ToolContext(), Tool::Rectangle);
  Press(30, 30);
  Release(30, 30);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Bitmap(450, 112)), "") << "of no size";
  // Both ends are 30/4.5 = 6.67, which truncates to 6 and shows as 7.
  EXPECT_EQ(status[1], "7:7 / 7:7");
  EXPECT_EQ(editor.workingPen.color, 0x000000u);

  Press(30, 30);
  Release(120, 90);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap,
                            Committed(With(kShapes[0], Finished(0x000000), Clear(), {30, 30}, {120, 90}))),
            "");
}

}  // namespace
}  // namespace glintex
