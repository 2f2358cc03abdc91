/*
 * Checks MoveTo and LineTo: which pixels a line covers for each pen width, how the dash pattern is
 * laid out, that a clipped line keeps the pixels of the unclipped one, and that extreme int
 * coordinates are handled. Tests draw into a fresh Bitmap, whose untouched pixels read as '.' in
 * the art and as 0xFFFFFF from Pixel. They compare against text art or against a second drawing.
 * LineTo draws from the pen position and leaves the pen at its end point, so a chain of LineTo
 * calls forms a connected path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "canvas_test_util.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

using testing_art::FromArt;
using testing_art::MatchesArt;
using testing_art::SamePicture;

// from goes to MoveTo and to goes to LineTo with the given pen width; expected also fixes the size
// of the blank picture drawn into.
struct LineCase {
  std::string name;
  Point from;
  Point to;
  int width;
  std::vector<std::string> expected;
};

TEST(CanvasLine, DrawsThePixelsOfTheRasterRule) {
  // Thin lines cover the start pixel but not the end: {1,1}->{5,1} gives x1..4, reversed gives
  // x5..2; in {0,0}->{4,1} the midpoint x2 at y0.5 goes to row 0; width 3 from x2 to x6 adds round
  // caps, spanning x1..7 and rows 1..3.
  const std::vector<LineCase> cases = {
      {"level, end point excluded", {1, 1}, {5, 1}, 1, {".......", ".####..", "......."}},
      {"backwards starts at the pen", {5, 1}, {1, 1}, 1, {".......", "..####.", "......."}},
      {"width 0 is the thinnest", {1, 0}, {1, 3}, 0, {".#.", ".#.", ".#.", "..."}},
      {"diagonal", {0, 0}, {4, 4}, 1, {"#....", ".#...", "..#..", "...#.", "....."}},
      {"shallow rounds to nearest", {0, 0}, {6, 2}, 1, {"##.....", "..###..", ".....#."}},
      {"halves round toward the start", {0, 0}, {4, 1}, 1, {"###..", "...#."}},
      {"steep", {0, 0}, {1, 4}, 1, {"#.", "#.", "#.", ".#", ".."}},
      {"zero length draws nothing", {2, 1}, {2, 1}, 1, {".....", ".....", "....."}},
      {"zero length wide draws nothing", {2, 1}, {2, 1}, 4, {".....", ".....", "....."}},
      {"odd width centred on the pixel, round caps at both ends",
       {2, 2},
       {6, 2},
       3,
       {".........", ".#######.", ".#######.", ".#######.", "........."}},
      {"even width centred on the pixel corner",
       {2, 2},
       {5, 2},
       2,
       {"........", ".#####..", ".#####..", "........", "........"}},
      {"width 5 tip is a disc",
       {3, 3},
       {4, 3},
       5,
       {"........", "..####..", ".######.", ".######.", ".######.", "..####..", "........"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The picture starts blank at the art's size, so every '#' expected must come from the line.
    Bitmap b = FromArt(std::vector<std::string>(c.expected.size(),
                                                std::string(c.expected[0].size(), '.')));
    Canvas canvas(b);
    canvas.pen.width = c.width;
    canvas.MoveTo(c.from.x, c.from.y);
    canvas.LineTo(c.to.x, c.to.y);
    // The pen must move to the end point even when that pixel is not drawn or the line has no
    // length.
    EXPECT_EQ(canvas.PenPos(), c.to);
    EXPECT_TRUE(MatchesArt(b, c.expected));
  }
}

TEST(CanvasLine, ConnectedLinesMeetWithoutOverlap) {
  // In XOR mode a pixel written twice would vanish; the corner must show.
  Bitmap b(7, 6);
  Canvas canvas(b);
  // PenMode::Not inverts each pixel it writes; a corner drawn by both segments would be inverted
  // twice and read as '.', so full corners show each vertex belongs to one segment only.
  canvas.pen.mode = PenMode::Not;
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  canvas.LineTo(5, 4);
  canvas.LineTo(1, 4);
  // The closing segment ends on the first segment's start pixel, which is left alone because end
  // points are excluded.
  canvas.LineTo(1, 1);
  EXPECT_TRUE(MatchesArt(b, {".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));
}

TEST(CanvasLine, DashedThinLineDraws18AndSkips6FromThePenPosition) {
  // Widths 0 and 1 both give the thin dashed pen: 18 pixels on, 6 off, a period of 24 counted from
  // the pen position.
  for (const int width : {0, 1}) {
    Bitmap b(60, 1);
    Canvas canvas(b);
    canvas.pen.width = width;
    canvas.pen.style = PenStyle::Dash;
    canvas.MoveTo(0, 0);
    canvas.LineTo(60, 0);
    for (int x = 0; x < 60; ++x) {
      EXPECT_EQ(b.Pixel(x, 0), x % 24 < 18 ? 0x000000u : 0xFFFFFFu) << "x " << x;
    }
    // Backwards the pattern starts at the other end.
    Bitmap back(60, 1);
    Canvas backCanvas(back);
    backCanvas.pen.style = PenStyle::Dash;
    backCanvas.MoveTo(59, 0);
    // Ending at -1 makes x0 the last drawn pixel; counting from x59, x59..42 are dashes and
    // x41..36 the first gap.
    backCanvas.LineTo(-1, 0);
    for (int x = 0; x < 60; ++x) {
      EXPECT_EQ(back.Pixel(x, 0), (59 - x) % 24 < 18 ? 0x000000u : 0xFFFFFFu) << "x " << x;
    }
  }
}

TEST(CanvasLine, WideDashedPenDrawsSolid) {
  Bitmap dashed(60, 5);
  Bitmap solid(60, 5);
  Canvas a(dashed);
  Canvas b(solid);
  a.pen.width = b.pen.width = 3;
  a.pen.style = PenStyle::Dash;
  a.MoveTo(2, 2);
  a.LineTo(57, 2);
  b.MoveTo(2, 2);
  b.LineTo(57, 2);
  EXPECT_TRUE(SamePicture(dashed, solid));
  // (30,1) lies in the top row of the width-3 stroke centred on row 2.
  EXPECT_EQ(dashed.Pixel(30, 1), 0x000000u);
}

// A line clipped by a small picture must show exactly the pixels the same
// line shows in a picture large enough to hold it.
TEST(CanvasLine, ClippingKeepsThePixelsOfTheWholeLine) {
  struct Segment {
    Point from, to;
  };
  const std::vector<Segment> segments = {
      {{-300, -100}, {500, 140}}, {{470, -250}, {-90, 260}}, {{13, -400}, {27, 500}},
      {{-999, 61}, {999, 3}},     {{120, 80}, {-500, -30}},  {{-5, 7}, {40, 7}},
  };
  // The same segment is shifted by offset into a 2000x2000 picture, which holds it unclipped; the
  // 40x30 window copied back at offset gives the pixels to compare with.
  const Point offset{1000, 1000};  // where the small picture lies in the large one
  for (const int width : {1, 2, 5}) {
    for (const Segment& s : segments) {
      SCOPED_TRACE(testing::Message() << "width " << width << " from " << s.from.x << ","
                                      << s.from.y << " to " << s.to.x << "," << s.to.y);
      Bitmap small(40, 30);
      Canvas sc(small);
      sc.pen.width = width;
      // Dashed, so clipping must also keep the dash phase counted from the true start, not from
      // where the line enters the picture.
      sc.pen.style = PenStyle::Dash;
      sc.MoveTo(s.from.x, s.from.y);
      sc.LineTo(s.to.x, s.to.y);

      Bitmap large(2000, 2000);
      Canvas lc(large);
      lc.pen.width = width;
      lc.pen.style = PenStyle::Dash;
      lc.MoveTo(s.from.x + offset.x, s.from.y + offset.y);
      lc.LineTo(s.to.x + offset.x, s.to.y + offset.y);
      Bitmap window(40, 30);
      Canvas wc(window);
      // CopyRect copies the source rectangle of large into the destination rectangle of window,
      // both 40x30.
      wc.CopyRect({0, 0, 40, 30}, large, {offset.x, offset.y, offset.x + 40, offset.y + 30});
      EXPECT_TRUE(SamePicture(small, window));
    }
  }
}

TEST(CanvasLine, ExtremeCoordinatesAreCutAtTheEdges) {
  Bitmap b(8, 4);
  Canvas canvas(b);
  // Spanning INT_MIN..INT_MAX must not overflow in slope or clipping; only row 2 is drawn, across
  // the full width.
  canvas.MoveTo(INT_MIN, 2);
  canvas.LineTo(INT_MAX, 2);
  EXPECT_TRUE(MatchesArt(b, {"........", "........", "########", "........"}));

  Bitmap far(8, 4);
  Canvas fc(far);
  // The same canvas is reused, so the three widths add up; each pass draws a top edge at INT_MIN
  // and a diagonal back across.
  for (const int width : {1, 3, INT_MAX}) {
    fc.pen.width = width;
    fc.MoveTo(INT_MIN, INT_MIN);
    fc.LineTo(INT_MAX, INT_MIN);
    fc.LineTo(INT_MIN, INT_MAX);
  }
  // The last, absurdly wide line crosses the picture and covers it.
  EXPECT_EQ(far.Pixel(0, 0), 0x000000u);
  EXPECT_EQ(far.Pixel(7, 3), 0x000000u);

  // The two ends differ by the same amount in x and y, so the line is exactly y = x and must hit
  // each (i,i).
  Bitmap diag(8, 8);
  Canvas dc(diag);
  dc.MoveTo(INT_MIN, INT_MIN);
  dc.LineTo(INT_MAX, INT_MAX);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(diag.Pixel(i, i), 0x000000u) << i;
}

}  // namespace
}  // namespace glintex
