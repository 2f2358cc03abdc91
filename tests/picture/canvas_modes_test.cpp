// Pen modes: NOT and XOR drawings undo themselves when repeated (rubber
// bands rely on it), NOT ignores the pen colour, XOR uses it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas_test_util.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

using testing_art::Noise;
using testing_art::SamePicture;

struct Figure {
  std::string name;
  std::function<void(Canvas&)> draw;
};

// Shapes of every kind, some cut by the picture's edges.
std::vector<Figure> Figures() {
  return {
      {"line", [](Canvas& c) { c.MoveTo(3, 4); c.LineTo(40, 27); }},
      {"steep line leaving the picture", [](Canvas& c) { c.MoveTo(20, 10); c.LineTo(5, -60); }},
      {"polyline", [](Canvas& c) { c.MoveTo(2, 2); c.LineTo(30, 2); c.LineTo(30, 20); c.LineTo(2, 2); }},
      {"rectangle", [](Canvas& c) { c.Rectangle(4, 3, 37, 26); }},
      {"rectangle swapped and cut", [](Canvas& c) { c.Rectangle(60, 40, 10, 8); }},
      {"ellipse", [](Canvas& c) { c.Ellipse(3, 2, 41, 29); }},
      {"ellipse cut", [](Canvas& c) { c.Ellipse(-15, -9, 25, 21); }},
      {"small ellipse", [](Canvas& c) { c.Ellipse(10, 10, 13, 12); }},
      {"rounded rectangle", [](Canvas& c) { c.RoundRect(2, 3, 40, 28, 19, 12); }},
      {"rounded rectangle from a drag", [](Canvas& c) { c.RoundRect(40, 28, 2, 3, -19, -12); }},
      {"zero size", [](Canvas& c) { c.Rectangle(20, 15, 20, 15); }},
  };
}

TEST(CanvasModes, DrawingTwiceRestoresThePicture) {
  const Bitmap original = Noise(44, 31, 7);
  for (const Figure& f : Figures()) {
    for (const PenMode mode : {PenMode::Not, PenMode::Xor}) {
      for (const int width : {0, 1, 2, 3, 6, 13}) {
        for (const PenStyle style : {PenStyle::Solid, PenStyle::Dash}) {
          for (const bool inside : {false, true}) {
            for (const BrushStyle brush : {BrushStyle::Clear, BrushStyle::Solid}) {
              SCOPED_TRACE(testing::Message()
                           << f.name << " mode " << static_cast<int>(mode) << " width " << width
                           << " dashed " << (style == PenStyle::Dash) << " inside " << inside
                           << " brush " << static_cast<int>(brush));
              Bitmap b = original;
              Canvas c(b);
              c.pen = {0x5A3C21, width, style, mode, inside};
              c.brush = {0x1234AB, brush};
              f.draw(c);
              // A rubber band's first erase draws a shape of no size: it must leave no trace.
              EXPECT_EQ(b == original, f.name == "zero size");
              f.draw(c);
              ASSERT_TRUE(SamePicture(b, original));
            }
          }
        }
      }
    }
  }
}

// The pixels a shape writes in copy mode, as a mask.
std::vector<bool> Footprint(const Figure& f, int width, PenStyle style, BrushStyle brush) {
  Bitmap b(44, 31, 0xFFFFFF);
  Canvas c(b);
  c.pen = {0x000000, width, style, PenMode::Copy, false};
  c.brush = {0x000000, brush};
  f.draw(c);
  std::vector<bool> mask;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) mask.push_back(b.Pixel(x, y) == 0);
  }
  return mask;
}

// NOT inverts exactly the pixels the pen covers, whatever its colour; XOR
// combines them with the pen colour; a solid brush takes part in the mode.
TEST(CanvasModes, NotInvertsAndXorCombinesUnderThePen) {
  const Bitmap original = Noise(44, 31, 3);
  for (const Figure& f : Figures()) {
    if (f.name == "polyline") continue;  // its wide segments overlap one another
    for (const int width : {1, 4}) {
      for (const PenStyle style : {PenStyle::Solid, PenStyle::Dash}) {
        SCOPED_TRACE(testing::Message() << f.name << " width " << width
                                        << " dashed " << (style == PenStyle::Dash));
        const std::vector<bool> pen = Footprint(f, width, style, BrushStyle::Clear);
        const std::vector<bool> all = Footprint(f, width, style, BrushStyle::Solid);
        struct Run {
          PenMode mode;
          Color penColor;
          Color brushColor;
        };
        for (const Run run : {Run{PenMode::Not, 0x000000, 0x00FF00}, Run{PenMode::Not, 0x3377AA, 0x123456},
                              Run{PenMode::Xor, 0x3377AA, 0x00F00F}}) {
          Bitmap b = original;
          Canvas c(b);
          c.pen = {run.penColor, width, style, run.mode, false};
          c.brush = {run.brushColor, BrushStyle::Solid};
          f.draw(c);
          int wrong = 0;
          for (int y = 0, i = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x, ++i) {
              const Color before = original.Pixel(x, y);
              Color expected = before;
              if (pen[i]) {
                expected ^= run.mode == PenMode::Not ? 0xFFFFFFu : run.penColor;
              } else if (all[i]) {
                expected ^= run.mode == PenMode::Not ? 0xFFFFFFu : run.brushColor;
              }
              if (b.Pixel(x, y) != expected) ++wrong;
            }
          }
          EXPECT_EQ(wrong, 0) << "mode " << static_cast<int>(run.mode) << " colour " << run.penColor;
        }
      }
    }
  }
}

TEST(CanvasModes, CopyModeWritesThePenColour) {
  Bitmap b = Noise(10, 3, 1);
  Canvas c(b);
  c.pen.color = 0x0A0B0C;
  c.MoveTo(0, 1);
  c.LineTo(10, 1);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(b.Pixel(x, 1), 0x0A0B0Cu);
}

}  // namespace
}  // namespace glintex
