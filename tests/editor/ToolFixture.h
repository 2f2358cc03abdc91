#pragma once
// The editor with a picture entered and a mouse that presses, moves and
// releases on the canvas the way the window reports it (a press's shift
// state holds its own button), plus helpers that compare pictures and name
// the first pixel that differs.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "base/RandomSource.h"

namespace glintex::testing {

inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kTeal = 0x998833;

// "" when the pictures are equal, else where and how they first differ.
inline std::string FirstDifference(const Bitmap& actual, const Bitmap& expected) {
  std::ostringstream s;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    s << "size " << actual.Width() << "x" << actual.Height() << " instead of "
      << expected.Width() << "x" << expected.Height();
    return s.str();
  }
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        s << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex
          << actual.Pixel(x, y) << " instead of " << expected.Pixel(x, y);
        return s.str();
      }
    }
  }
  return "";
}

// The pixels of column x that are not `background`.
inline int MarkedInColumn(const Bitmap& b, int x, Color background) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y) n += b.Pixel(x, y) != background ? 1 : 0;
  return n;
}

inline unsigned HeldFlag(MouseButton b) {
  return b == MouseButton::Right ? kRightHeld : b == MouseButton::Left ? kLeftHeld : kMiddleHeld;
}

class ToolFixture : public EditorFixture {
 protected:
  // Enters a picture of one colour, so that every drawn pixel shows, with
  // red in the foreground panel and teal in the background panel.
  void EnterPlain(int width, int height, Color fill = 0xFFFFFF) {
    EnterWith(Bitmap(width, height, fill));
    editor.palette.SetForeground(kRed);
    editor.palette.SetBackground(kTeal);
    project.ButtonChanged = false;
  }

  EditorContext ToolContext() {
    EditorContext c = Context();
    c.random = random.get();
    return c;
  }

  void Press(int x, int y, MouseButton button = MouseButton::Left) {
    editor.OnCanvasMouseDown(ToolContext(), {button, HeldFlag(button), x, y});
  }
  void Move(int x, int y, unsigned held = kLeftHeld) {
    editor.OnCanvasMouseMove(ToolContext(), {MouseButton::Left, held, x, y});
  }
  void Release(int x, int y, MouseButton button = MouseButton::Left) {
    editor.OnCanvasMouseUp(ToolContext(), {button, 0, x, y});
  }
  void Drag(const std::vector<Point>& points, MouseButton button = MouseButton::Left) {
    Press(points.front().x, points.front().y, button);
    for (std::size_t i = 1; i < points.size(); ++i) {
      Move(points[i].x, points[i].y, HeldFlag(button));
    }
    Release(points.back().x, points.back().y, button);
  }

  std::unique_ptr<RandomSource> random = MakeSeededRandomSource(11);
};

}  // namespace glintex::testing
