/*
 * Checks Canvas::FloodFill and Canvas::FillRect in three ways: against pictures written as text
 * art, against a separate breadth-first fill on a generated maze, and against a RoundRect drawn
 * with a solid brush. Each test builds a Bitmap, wraps it in a Canvas, sets the brush and then
 * fills. FloodFill takes a start point and the surface colour to replace, and paints with the
 * brush colour. FromArt turns rows of characters into a Bitmap, and MatchesArt and SamePicture
 * compare the results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "canvas_test_util.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

using testing_art::FromArt;
using testing_art::MatchesArt;
using testing_art::SamePicture;

// One table row: the picture before, the start point and surface colour passed to FloodFill, the
// brush colour set before the call, and the picture expected after; name labels failures through
// SCOPED_TRACE.
struct FillCase {
  std::string name;
  std::vector<std::string> before;
  Point start;
  Color surface;
  Color brush;
  std::vector<std::string> after;
};

TEST(CanvasFloodFill, FillsTheConnectedSurface) {
  // First case traced: from (3,0) the fill covers x3..6 of row 0, runs down column 3 through the
  // gap in row 2 to the whole left part of row 3, and reaches x5 of row 2 via column 6; the '#'
  // column at x2 and the '###' in row 2 keep the top-left pocket unchanged.
  const std::vector<FillCase> cases = {
      {"stops at other colours and at the edges",
       {"..#....", "..#.##.", "###.#..", ".....#."},
       {3, 0},
       0xFFFFFF,
       0x0000FF,
       {"..#RRRR", "..#R##R", "###R#RR", "RRRRR#R"}},
      {"diagonal gaps do not join areas",
       {".#...", "#.#..", ".#...", "....."},
       {1, 1},
       0xFFFFFF,
       0x0000FF,
       {".#...", "#R#..", ".#...", "....."}},
      {"fills only the exact colour",
       {"GGB", "GBG", "BGG"},
       {2, 2},
       0x00FF00,
       0x0000FF,
       {"GGB", "GBR", "BRR"}},
      {"a start pixel of another colour changes nothing",
       {"..#", ".##", "..."},
       {2, 0},
       0xFFFFFF,
       0x0000FF,
       {"..#", ".##", "..."}},
      {"brush of the surface colour changes nothing",
       {"..#", "...", "..."},
       {0, 0},
       0xFFFFFF,
       0xFFFFFF,
       {"..#", "...", "..."}},
      {"a start outside the picture changes nothing",
       {"...", "..."},
       {3, 0},
       0xFFFFFF,
       0x0000FF,
       {"...", "..."}},
      {"no pixel has a colour above 24 bits",
       {"...", "..."},
       {0, 0},
       kNoColor,
       0x0000FF,
       {"...", "..."}},
      {"concave area is filled around its corners",
       {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
       {3, 3},
       0xFFFFFF,
       0x00FF00,
       {"#########", "#GGGGGGG#", "#G#####G#", "#G#GGG#G#", "#G#G#G#G#", "#GGG#GGG#", "#########"}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = FromArt(c.before);
    Canvas canvas(b);
    canvas.brush.color = c.brush;
    // The surface colour comes from the argument, not from the start pixel; the expected pictures
    // require that a start on another colour, a start outside the picture, or a surface no pixel
    // has leaves everything unchanged.
    canvas.FloodFill(c.start.x, c.start.y, c.surface);
    EXPECT_TRUE(MatchesArt(b, c.after));
  }
}

TEST(CanvasFloodFill, UsesTheBrushColourWhateverItsStyle) {
  Bitmap b(3, 2);
  Canvas c(b);
  // A Clear brush leaves shape interiors unpainted, yet the expected all-G picture shows FloodFill
  // still paints with the brush colour; the new 3x2 Bitmap starts in the surface colour.
  c.brush = {0x00FF00, BrushStyle::Clear};
  c.FloodFill(1, 1, 0xFFFFFF);
  EXPECT_TRUE(MatchesArt(b, {"GGG", "GGG"}));
}

// The same fill by a plain breadth-first search, for larger pictures.
void ReferenceFill(Bitmap& b, int x, int y, Color fill) {
  // Unlike Canvas::FloodFill, the surface here is the start pixel's own colour; the maze test
  // forces that pixel to 0xFFFFFF so the two fills agree.
  const Color surface = b.Pixel(x, y);
  // This return is needed: with fill equal to surface, repainted neighbours would still match and
  // the queue would never drain.
  if (surface == fill) return;
  std::deque<Point> queue{{x, y}};
  // Each pixel is painted as it is queued rather than when popped, which marks it visited so no
  // pixel enters the queue twice.
  b.SetPixel(x, y, fill);
  while (!queue.empty()) {
    const Point p = queue.front();
    queue.pop_front();
    for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
      const Point n{p.x + d.x, p.y + d.y};
      // There is no bounds check, so the loop relies on Pixel never returning the surface colour
      // for points outside the bitmap.
      if (b.Pixel(n.x, n.y) == surface) {
        b.SetPixel(n.x, n.y, fill);
        queue.push_back(n);
      }
    }
  }
}

TEST(CanvasFloodFill, MatchesABreadthFirstSearchOnAMaze) {
  // A maze of random walls with many branches, pockets and overhangs.
  Bitmap maze(97, 83);
  // A fixed seed makes the maze the same on every run, so a failure repeats.
  unsigned state = 12345;
  for (int y = 0; y < maze.Height(); ++y) {
    for (int x = 0; x < maze.Width(); ++x) {
      state = state * 1103515245u + 12345u;
      // About 38 in every 100 pixels become black walls; the rest keep the bitmap's initial
      // colour.
      if ((state >> 16) % 100 < 38) maze.SetPixel(x, y, 0x000000);
    }
  }
  // The centre may have become a wall; forcing it back gives a non-empty region whose colour
  // matches the surface passed to FloodFill.
  maze.SetPixel(48, 41, 0xFFFFFF);
  Bitmap expected = maze;
  ReferenceFill(expected, 48, 41, 0x0000FF);
  Canvas c(maze);
  c.brush.color = 0x0000FF;
  c.FloodFill(48, 41, 0xFFFFFF);
  EXPECT_TRUE(SamePicture(maze, expected));
}

// The button generator's corner mask: a thin outline in a marker colour,
// then a fill from the centre. The fill must not leak through the outline,
// so outline plus fill is exactly the shape drawn with a solid brush.
TEST(CanvasFloodFill, ThinOutlinesHoldTheFill) {
  constexpr Color kMarker = 0xAD3FC5;
  for (int w = 3; w <= 60; w += 3) {
    for (int h = 3; h <= 45; h += 2) {
      // With kind 0 the corners are as large as the box, so the outline is an ellipse; kind 1 uses
      // corners of a third of the width and half the height.
      for (int kind = 0; kind < 2; ++kind) {
        const int cw = kind == 0 ? w : w / 3;
        const int ch = kind == 0 ? h : h / 2;
        Bitmap mask(w, h, 0xFFFFFF);
        Canvas m(mask);
        m.pen.color = kMarker;
        // A Clear brush draws only the outline and leaves the inside white for the fill.
        m.brush = {kMarker, BrushStyle::Clear};
        m.RoundRect(0, 0, w, h, cw, ch);
        // The style change does not affect the fill colour, since FloodFill uses the brush colour
        // under any style.
        m.brush.style = BrushStyle::Solid;
        m.FloodFill(w / 2, h / 2, mask.Pixel(w / 2, h / 2));

        Bitmap solid(w, h, 0xFFFFFF);
        Canvas s(solid);
        s.pen.color = kMarker;
        s.brush = {kMarker, BrushStyle::Solid};
        s.RoundRect(0, 0, w, h, cw, ch);
        // ASSERT stops at the first mismatching size, so one failure does not flood the output
        // with hundreds of messages.
        ASSERT_TRUE(SamePicture(mask, solid)) << w << "x" << h << " corner " << cw << "x" << ch;
      }
    }
  }
}

TEST(CanvasFillRect, FillsWithTheBrushColourCutAtTheEdges) {
  Bitmap b(5, 4);
  Canvas c(b);
  c.brush = {0x0000FF, BrushStyle::Clear};
  // Clipped to x0..1 and y2..3, this call alone gives the two 'RR' rows; Rect is left, top, right,
  // bottom.
  c.FillRect({-3, 2, 2, 99});
  c.FillRect({3, 0, 3, 4});    // no width
  c.FillRect({4, 3, 2, 1});    // inverted: empty
  // The right edge at INT_MIN+5 lies far left of the picture, so nothing is drawn, and computing
  // the span must not overflow.
  c.FillRect({INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX});
  EXPECT_TRUE(MatchesArt(b, {".....", ".....", "RR...", "RR..."}));
  // Bounds at both int limits must clip to the whole picture.
  c.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_TRUE(MatchesArt(b, {"RRRRR", "RRRRR", "RRRRR", "RRRRR"}));
}

}  // namespace
}  // namespace glintex
