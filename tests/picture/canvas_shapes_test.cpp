/*
 * Checks Rectangle, Ellipse and RoundRect: exact pixels for small boxes, how pen width and
 * insideFrame move the outline, RoundRect's corner limits, mirror symmetry, box bounds, the dash
 * walk around an outline, clipping and extreme coordinates. Each shape takes a box as left, top,
 * right, bottom with the right and bottom edge excluded. It draws its outline with the pen and,
 * when the brush style is Solid, fills the inside with the brush colour. Draw builds a blank
 * picture, runs a drawing lambda on a fresh Canvas and returns the Bitmap, so most tests compare
 * whole pictures.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "canvas_test_util.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

using testing_art::FromArt;
using testing_art::MatchesArt;
using testing_art::SamePicture;

struct ShapeCase {
  std::string name;
  std::function<void(Canvas&)> draw;
  std::vector<std::string> expected;
};

// With a Clear brush only the pen's pixels show.
void Clear(Canvas& c) { c.brush.style = BrushStyle::Clear; }
// A solid brush of 0x0000FF, which the expected art shows as 'R'.
void RedBrush(Canvas& c) { c.brush = {0x0000FF, BrushStyle::Solid}; }

TEST(CanvasShapes, DrawTheExpectedPixels) {
  // Rectangle(1,1,6,5) outlines x1..5 and y1..4; a width-3 pen centred on the outline grows it by
  // one each side, so Rectangle(2,2,10,9) covers x1..10 and y1..9 and leaves brush only at x4..7,
  // y4..6.
  const std::vector<ShapeCase> cases = {
      {"rectangle excludes its right and bottom edge",
       [](Canvas& c) { Clear(c); c.Rectangle(1, 1, 6, 5); },
       {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}},
      {"swapped corners are normalised",
       [](Canvas& c) { Clear(c); c.Rectangle(6, 5, 1, 1); },
       {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}},
      {"solid brush fills the inside",
       [](Canvas& c) { RedBrush(c); c.Rectangle(1, 1, 6, 5); },
       {".......", ".#####.", ".#RRR#.", ".#RRR#.", ".#####.", "......."}},
      {"empty rectangle draws nothing",
       [](Canvas& c) { RedBrush(c); c.Rectangle(2, 1, 2, 4); },
       {".....", ".....", ".....", ".....", "....."}},
      {"circle 5",
       [](Canvas& c) { Clear(c); c.Ellipse(0, 0, 5, 5); },
       {".###.", "#...#", "#...#", "#...#", ".###."}},
      {"circle 7 with brush",
       [](Canvas& c) { RedBrush(c); c.Ellipse(0, 0, 7, 7); },
       {"..###..", ".#RRR#.", "#RRRRR#", "#RRRRR#", "#RRRRR#", ".#RRR#.", "..###.."}},
      {"circle 8",
       [](Canvas& c) { Clear(c); c.Ellipse(0, 0, 8, 8); },
       {"..####..", ".#....#.", "#......#", "#......#", "#......#", "#......#", ".#....#.",
        "..####.."}},
      {"flat ellipse reaches the ends of the box",
       [](Canvas& c) { Clear(c); c.Ellipse(0, 0, 12, 3); },
       {".##########.", "#..........#", ".##########."}},
      {"ellipse one pixel wide is a line",
       [](Canvas& c) { Clear(c); c.Ellipse(1, 0, 2, 3); },
       {".#.", ".#.", ".#."}},
      {"rounded rectangle",
       [](Canvas& c) { Clear(c); c.RoundRect(0, 0, 10, 7, 4, 4); },
       {".########.", "#........#", "#........#", "#........#", "#........#", "#........#",
        ".########."}},
      {"rounded rectangle with larger corners and brush",
       [](Canvas& c) { RedBrush(c); c.RoundRect(0, 0, 12, 8, 7, 5); },
       {"..########..", "##RRRRRRRR##", "#RRRRRRRRRR#", "#RRRRRRRRRR#", "#RRRRRRRRRR#",
        "#RRRRRRRRRR#", "##RRRRRRRR##", "..########.."}},
      {"pen of width 3 is centred on the outline",
       [](Canvas& c) { RedBrush(c); c.pen.width = 3; c.Rectangle(2, 2, 10, 9); },
       {"............", ".##########.", ".##########.", ".##########.", ".###RRRR###.",
        ".###RRRR###.", ".###RRRR###.", ".##########.", ".##########.", ".##########.",
        "............"}},
      {"pen of width 2 grows the box by one on every side",
       [](Canvas& c) { Clear(c); c.pen.width = 2; c.Rectangle(2, 2, 8, 8); },
       {"..........", ".########.", ".########.", ".##....##.", ".##....##.", ".##....##.",
        ".##....##.", ".########.", ".########.", ".........."}},
      {"inside frame keeps a wide outline in the box",
       [](Canvas& c) {
         RedBrush(c);
         c.pen.width = 3;
         c.pen.insideFrame = true;
         c.Rectangle(1, 1, 9, 8);
       },
       {"..........", ".########.", ".########.", ".########.", ".###RR###.", ".########.",
        ".########.", ".########.", ".........."}},
      {"wide pen on a box of no size draws nothing",
       [](Canvas& c) {
         // Each of the three shapes gets a box of no width or no height; unlike a wide line's
         // caps, nothing may appear.
         RedBrush(c);
         c.pen.width = 4;
         c.Rectangle(2, 2, 2, 2);
         c.Ellipse(1, 1, 4, 1);
         c.RoundRect(3, 0, 3, 4, 2, 2);
       },
       {".....", ".....", ".....", ".....", "....."}},
      {"wide pen on a one-pixel box shows its tip",
       [](Canvas& c) { Clear(c); c.pen.width = 2; c.Rectangle(2, 2, 3, 3); },
       {"......", ".###..", ".###..", ".###..", "......"}},
      {"wide inside-frame ellipse",
       [](Canvas& c) {
         Clear(c);
         c.pen.width = 2;
         // With insideFrame, both pixels of the width-2 ring stay in the 8x8 box rather than one
         // spilling outside.
         c.pen.insideFrame = true;
         c.Ellipse(0, 0, 8, 8);
       },
       {"..####..", ".######.", "###..###", "##....##", "##....##", "###..###", ".######.",
        "..####.."}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = FromArt(std::vector<std::string>(c.expected.size(),
                                                std::string(c.expected[0].size(), '.')));
    Canvas canvas(b);
    c.draw(canvas);
    EXPECT_TRUE(MatchesArt(b, c.expected));
  }
}

// Draws on a fresh default picture and returns it, so results of different calls can be compared.
Bitmap Draw(int width, int height, const std::function<void(Canvas&)>& draw) {
  Bitmap b(width, height);
  Canvas c(b);
  draw(c);
  return b;
}

TEST(CanvasShapes, RoundRectCornersFollowTheirLimits) {
  auto roundRect = [](int cw, int ch) {
    return Draw(14, 9, [=](Canvas& c) { RedBrush(c); c.RoundRect(1, 1, 13, 8, cw, ch); });
  };
  const Bitmap rectangle = Draw(14, 9, [](Canvas& c) { RedBrush(c); c.Rectangle(1, 1, 13, 8); });
  const Bitmap ellipse = Draw(14, 9, [](Canvas& c) { RedBrush(c); c.Ellipse(1, 1, 13, 8); });
  // A zero corner width or height gives square corners even when the other size is not zero.
  EXPECT_TRUE(SamePicture(roundRect(0, 5), rectangle)) << "no corner width: square corners";
  EXPECT_TRUE(SamePicture(roundRect(6, 0), rectangle)) << "no corner height: square corners";
  // The box 1..13 by 1..8 is 12x7, so corners of exactly that size turn RoundRect into Ellipse;
  // larger corners are clamped to the same.
  EXPECT_TRUE(SamePicture(roundRect(12, 7), ellipse)) << "corner of the box size: an ellipse";
  EXPECT_TRUE(SamePicture(roundRect(500, 90), ellipse)) << "corners clamped to the box";
  EXPECT_TRUE(SamePicture(roundRect(-6, -4), roundRect(6, 4))) << "sign of the corner ignored";
}

// Every shape, pen and box size gives a picture that is its own mirror image
// left/right and top/bottom when the box lies in the middle of the picture.
TEST(CanvasShapes, ShapesAreSymmetric) {
  constexpr int kMargin = 12;
  for (int w = 1; w <= 22; ++w) {
    // Heights step by one up to 6, then by three, which covers all small boxes while keeping the
    // loop short.
    for (int h = 1; h <= 22; h += (h < 6 ? 1 : 3)) {
      for (const int penWidth : {1, 2, 3, 4, 7}) {
        for (const bool inside : {false, true}) {
          for (int kind = 0; kind < 3; ++kind) {
            const Bitmap b = Draw(w + 2 * kMargin, h + 2 * kMargin, [&](Canvas& c) {
              RedBrush(c);
              c.pen.width = penWidth;
              c.pen.insideFrame = inside;
              if (kind == 0) c.Ellipse(kMargin, kMargin, kMargin + w, kMargin + h);
              if (kind == 1) c.RoundRect(kMargin, kMargin, kMargin + w, kMargin + h, w / 2, h / 3);
              if (kind == 2) c.Rectangle(kMargin, kMargin, kMargin + w, kMargin + h);
            });
            int asymmetric = 0;
            for (int y = 0; y < b.Height(); ++y) {
              for (int x = 0; x < b.Width(); ++x) {
                const Color c = b.Pixel(x, y);
                // Each pixel is compared with its left/right and top/bottom mirror; kMargin on
                // every side keeps pens up to 7 wide inside the picture, so clipping cannot break
                // the symmetry.
                if (c != b.Pixel(b.Width() - 1 - x, y) || c != b.Pixel(x, b.Height() - 1 - y)) {
                  ++asymmetric;
                }
              }
            }
            ASSERT_EQ(asymmetric, 0) << "kind " << kind << " box " << w << "x" << h << " pen "
                                     << penWidth << (inside ? " inside frame" : "");
          }
        }
      }
    }
  }
}

// A thin or inside-frame outline stays in the box (right and bottom edge
// excluded); a thin ellipse touches all four sides of its box.
TEST(CanvasShapes, OutlinesStayInTheirBoxAndEllipsesTouchItsSides) {
  for (int w = 1; w <= 30; w += 1) {
    for (int h = 1; h <= 30; h += 1) {
      for (const int penWidth : {1, 3}) {
        const Bitmap b = Draw(40, 40, [&](Canvas& c) {
          Clear(c);
          c.pen.width = penWidth;
          // insideFrame is set for both widths, so even the width-3 outline must keep to x5..4+w
          // and y5..4+h.
          c.pen.insideFrame = true;
          c.Ellipse(5, 5, 5 + w, 5 + h);
        });
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (int y = 0; y < 40; ++y) {
          for (int x = 0; x < 40; ++x) {
            // With a Clear brush, 0 can only be the default black pen; any other value is
            // background.
            if (b.Pixel(x, y) != 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
          }
        }
        // Bounds must equal the box exactly, the maximum one less than right and bottom, which
        // shows the ellipse touches every side; a 1x1 box gives a single pixel at (5,5).
        ASSERT_EQ(minX, 5) << w << "x" << h << " pen " << penWidth;
        ASSERT_EQ(maxX, 4 + w) << w << "x" << h << " pen " << penWidth;
        ASSERT_EQ(minY, 5) << w << "x" << h << " pen " << penWidth;
        ASSERT_EQ(maxY, 4 + h) << w << "x" << h << " pen " << penWidth;
      }
    }
  }
}

TEST(CanvasShapes, DashPatternRunsClockwiseFromTheTopLeft) {
  constexpr int kW = 20, kH = 10;
  Bitmap b(kW + 2, kH + 2);
  Canvas c(b);
  Clear(c);
  c.pen.style = PenStyle::Dash;
  c.Rectangle(1, 1, 1 + kW, 1 + kH);
  // The outline walked clockwise: top, right side, bottom, left side.
  std::vector<Point> walk;
  // Corners appear once: the sides run y1..kH-2 so the 56-pixel walk repeats no pixel, and walk
  // index 18, picture pixel (19,1), is the first gap.
  for (int x = 0; x < kW; ++x) walk.push_back({x, 0});
  for (int y = 1; y < kH - 1; ++y) walk.push_back({kW - 1, y});
  for (int x = kW - 1; x >= 0; --x) walk.push_back({x, kH - 1});
  for (int y = kH - 2; y >= 1; --y) walk.push_back({0, y});
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const Color expected = i % 24 < 18 ? 0x000000u : 0xFFFFFFu;
    EXPECT_EQ(b.Pixel(walk[i].x + 1, walk[i].y + 1), expected) << "outline pixel " << i;
  }
}

TEST(CanvasShapes, WideDashedShapeDrawsSolid) {
  auto draw = [](PenStyle style) {
    return Draw(30, 20, [=](Canvas& c) {
      Clear(c);
      c.pen.width = 2;
      c.pen.style = style;
      c.Ellipse(2, 2, 28, 18);
    });
  };
  // As with lines, dashes apply only to thin pens; a width-2 dashed ellipse matches the solid one.
  EXPECT_TRUE(SamePicture(draw(PenStyle::Dash), draw(PenStyle::Solid)));
}

// A shape cut by the picture's edges shows exactly the part a large enough
// picture shows.
TEST(CanvasShapes, ClippingKeepsThePixelsOfTheWholeShape) {
  const Point offset{200, 200};
  for (const int penWidth : {1, 4}) {
    for (int kind = 0; kind < 3; ++kind) {
      // The first two boxes are cut by the 40x30 picture's edges; the last encloses it entirely.
      for (const Rect box : {Rect{-30, -20, 25, 18}, Rect{10, -50, 70, 25}, Rect{-100, -90, 140, 130}}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " pen " << penWidth << " box "
                                        << box.left << "," << box.top);
        auto draw = [&](Canvas& c, Point at) {
          RedBrush(c);
          c.pen.width = penWidth;
          const int l = box.left + at.x, t = box.top + at.y, r = box.right + at.x,
                    bt = box.bottom + at.y;
          if (kind == 0) c.Ellipse(l, t, r, bt);
          // Corners of 30x20 are larger than parts of the visible area, so the curved edges cross
          // the clipping border.
          if (kind == 1) c.RoundRect(l, t, r, bt, 30, 20);
          if (kind == 2) c.Rectangle(l, t, r, bt);
        };
        const Bitmap small = Draw(40, 30, [&](Canvas& c) { draw(c, {0, 0}); });
        const Bitmap large = Draw(600, 600, [&](Canvas& c) { draw(c, offset); });
        const Bitmap window = Draw(40, 30, [&](Canvas& c) {
          // The window at offset holds what the large picture shows where the small one lies.
          c.CopyRect({0, 0, 40, 30}, large, {offset.x, offset.y, offset.x + 40, offset.y + 30});
        });
        EXPECT_TRUE(SamePicture(small, window));
      }
    }
  }
}

TEST(CanvasShapes, ExtremeCoordinatesAreHandled) {
  // The outline lies far outside; only the brush shows.
  const Bitmap huge = Draw(6, 4, [](Canvas& c) {
    RedBrush(c);
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  });
  EXPECT_TRUE(MatchesArt(huge, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}));

  const Bitmap ellipse = Draw(6, 4, [](Canvas& c) {
    RedBrush(c);
    // The centre of this ellipse is near the origin, so its brush covers the whole small picture.
    c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The corners are reversed and the corner sizes sit at both int limits, so the box is
    // normalised and the corners clamped without overflow.
    c.RoundRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MAX);
  });
  EXPECT_TRUE(MatchesArt(ellipse, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}));

  // An absurdly wide pen covers the picture around a tiny box.
  const Bitmap wide = Draw(6, 4, [](Canvas& c) {
    Clear(c);
    // Half of INT_MAX is added around a 1x1 box; this must not overflow and must cover every
    // pixel.
    c.pen.width = INT_MAX;
    c.Ellipse(2, 1, 3, 2);
  });
  EXPECT_TRUE(MatchesArt(wide, {"######", "######", "######", "######"}));

  // Entirely outside: nothing.
  const Bitmap outside = Draw(6, 4, [](Canvas& c) {
    RedBrush(c);
    c.pen.width = 9;
    // The box lies near INT_MAX in x and INT_MIN in y, far beyond the reach of a width-9 pen.
    c.Ellipse(INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10);
    // The last pixel of this box is at -11, and the centred width-9 pen reaches only x and y -7,
    // still off the picture.
    c.Rectangle(-50, -50, -10, -10);
  });
  EXPECT_TRUE(MatchesArt(outside, {"......", "......", "......", "......"}));
}

}  // namespace
}  // namespace glintex
