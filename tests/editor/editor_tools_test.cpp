// The canvas tools that draw where the mouse goes: pencil, eraser, fill,
// spray and the colour picker, the pen width they draw with, and the
// coordinates status panel 1 shows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "ToolFixture.h"
#include "editor/SprayDots.h"
#include "fakes/ScriptedRandomSource.h"

namespace glintex {
namespace {

using testing::FirstDifference;
using testing::kRed;
using testing::kTeal;
using testing::MarkedInColumn;

// The shared tool fixture supplies EnterPlain, Press, Move, Release and the palette colours kRed
// (foreground) and kTeal (background).
class EditorToolsTest : public testing::ToolFixture {};

TEST_F(EditorToolsTest, ThePenIsThePenSizeTimesTheWholeZoom) {
  struct Case {
    int width, height, penSize;
    int pen;  // canvas pixels
  };
  // The pen is penSize times the whole part of ZoomScale. 100x25 gives zoom 4.5, so 3*4 = 12;
  // 300x100 gives 1.5, so 3*1 = 3; 90x30 gives 5, so 10*5 = 50; 900x100 gives 0.5, so 5*0 = 0.
  const Case cases[] = {
      {100, 25, 3, 12},  // ZoomScale 4.5
      {100, 25, 1, 4},
      {300, 100, 3, 3},  // 1.5
      {90, 30, 10, 50},  // 5
      {900, 100, 5, 0},  // 0.5: the thinnest line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " pen " +
                 std::to_string(c.penSize));
    EnterPlain(c.width, c.height);
    editor.OnPenSizeChange(c.penSize);
    editor.OnToolClicked(ToolContext(), Tool::Pencil);
    Press(50, 25);
    Move(150, 25);
    EXPECT_EQ(editor.workingPen.width, c.pen);
    // The spray radius is the same number as the pen width.
    EXPECT_EQ(editor.SprayRadius, c.pen);
    // Counts the non-white pixels in column 100 across the horizontal line; a width of 0 still
    // marks one pixel.
    EXPECT_EQ(MarkedInColumn(editor.WorkingBitmap, 100, 0xFFFFFF), std::max(c.pen, 1));
    EXPECT_EQ(editor.WorkingBitmap.Pixel(100, 25), kRed);
    EXPECT_EQ(FirstDifference(editor.DisplayBitmap, editor.WorkingBitmap), "");
    EXPECT_EQ(MarkedInColumn(editor.DisplayBitmap, 100, 0xFFFFFF), std::max(c.pen, 1))
        << "the canvas shows the line before the release";
    Release(150, 25);
  }
}

TEST_F(EditorToolsTest, PencilDrawsInThePressedButtonsColourAndTheEraserInTheBackground) {
  struct Case {
    Tool tool;
    MouseButton mouse;
    Color drawn;
  };
  // The eraser paints in the background colour, teal, with either button; the pencil uses the
  // colour of the pressed button.
  const Case cases[] = {{Tool::Pencil, MouseButton::Left, kRed},
                        {Tool::Pencil, MouseButton::Right, kTeal},
                        {Tool::Eraser, MouseButton::Left, kTeal},
                        {Tool::Eraser, MouseButton::Right, kTeal}};
  for (const Case& c : cases) {
    EnterPlain(100, 25);
    editor.OnToolClicked(ToolContext(), c.tool);
    SCOPED_TRACE(static_cast<int>(c.tool));
    Press(40, 20, c.mouse);
    EXPECT_TRUE(editor.WorkingBitmap == editor.DisplayBitmap);
    EXPECT_EQ(MarkedInColumn(editor.WorkingBitmap, 40, 0xFFFFFF), 0)
        << "a press alone draws a line of no length";
    // The press alone already marks the button as changed.
    EXPECT_TRUE(project.ButtonChanged);
    Move(120, 60, testing::HeldFlag(c.mouse));
    Move(200, 20, testing::HeldFlag(c.mouse));
    EXPECT_EQ(editor.WorkingBitmap.Pixel(80, 40), c.drawn);
    // (80,40) lies on the first segment, from (40,20) to (120,60), and (160,40) on the second,
    // from (120,60) to (200,20), so the second move continues from where the first ended.
    EXPECT_EQ(editor.WorkingBitmap.Pixel(160, 40), c.drawn) << "the second line joins the first";
    const int count = editor.history.UndoCount();
    Release(200, 20, c.mouse);
    EXPECT_EQ(editor.history.UndoCount(), count + 1);
    EXPECT_FALSE(editor.MouseDrawing);
    // Canvas (80,40) maps to picture (17,8): 80/4.5 and 40/4.5 truncated.
    EXPECT_EQ(editor.EditedPicture.Pixel(static_cast<int>(80 / 4.5), static_cast<int>(40 / 4.5)),
              c.drawn);
    // The release also copies the edited picture to the preview.
    EXPECT_TRUE(previewPicture == editor.EditedPicture);
  }
}

TEST_F(EditorToolsTest, AToolButtonEndsAPressThePointerLeftFollowing) {
  EnterPlain(100, 25);
  Press(10, 10);
  Release(10, 10);
  // The pointer tool's release leaves MouseDrawing set, unlike the drawing tools'.
  ASSERT_TRUE(editor.MouseDrawing) << "the pointer's release keeps following";
  editor.OnToolClicked(ToolContext(), Tool::Pencil);
  EXPECT_FALSE(editor.MouseDrawing);
  // A held-button mask of 0 means no button is down during this move.
  Move(200, 80, 0);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Bitmap(450, 112)), "")
      << "a move without a press draws nothing";
}

TEST_F(EditorToolsTest, FillPaintsTheConnectedAreaOfThePressedColour) {
  EnterPlain(100, 25);
  {
    Canvas canvas(editor.WorkingBitmap);
    canvas.brush.color = 0x000000;
    canvas.FillRect({200, 0, 210, 112});      // a wall from top to bottom
    canvas.FillRect({298, 28, 303, 33});      // a speck on the right
    canvas.brush.color = 0xFFFFFE;
    canvas.FillRect({98, 48, 103, 53});       // a near-white speck on the left
    // The canvas is refreshed so the editor's display matches the bitmap changed behind its back.
    editor.RefreshCanvas();
  }
  editor.OnToolClicked(ToolContext(), Tool::Fill);
  // A left press on white fills the white area connected to (20,20) with red, up to the black
  // wall.
  Press(20, 20);
  Release(20, 20);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(0, 0), kRed);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(190, 111), kRed);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(100, 50), 0xFFFFFEu) << "only exactly the pressed colour";
  EXPECT_EQ(editor.WorkingBitmap.Pixel(205, 50), 0x000000u);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(250, 50), 0xFFFFFFu) << "the wall stops it";

  // A right press in the white area right of the wall fills it teal, but the black speck inside it
  // is a different colour and stays.
  Press(400, 100, MouseButton::Right);
  Release(400, 100, MouseButton::Right);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(250, 50), kTeal);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(300, 30), 0x000000u);
  EXPECT_EQ(editor.WorkingBitmap.Pixel(0, 0), kRed);
  // Picture pixel (99,24), the bottom right corner, lies right of the wall and so turned teal.
  EXPECT_EQ(editor.EditedPicture.Pixel(99, 24), kTeal);
}

// The draw that makes RandomFraction give `fraction`.
std::uint32_t FractionDraw(double fraction) { return static_cast<std::uint32_t>(fraction * 0x1p32); }

TEST_F(EditorToolsTest, SprayPlacesEachDotByAngleAndDistanceRoundingHalvesToEven) {
  EnterPlain(100, 25);  // pen 1 x Trunc(4.5): radius 4
  editor.OnToolClicked(ToolContext(), Tool::Spray);
  // Draws come in pairs: angle fraction of a full turn, then distance fraction of radius 4.
  // 0.625*4 = 2.5 rounds to 2 and 0.875*4 = 3.5 rounds to 4, both halves going to the even value.
  std::vector<std::uint32_t> draws = {
      FractionDraw(0), FractionDraw(0.625),   // angle 0, distance 2.5: (+2, 0)
      FractionDraw(0), FractionDraw(0.875),   // distance 3.5: (+4, 0)
      FractionDraw(0.25), FractionDraw(0.5),  // angle pi / 2, distance 2: (0, +2)
      FractionDraw(0.5), FractionDraw(0.75),  // angle pi, distance 3: (-3, 0)
  };
  // Each dot uses two draws. Padding with zeros puts every remaining dot at distance 0, which is
  // the pressed pixel itself.
  draws.resize(2 * kSprayDotCount, 0);  // the rest on the pressed pixel
  ScriptedRandomSource scripted(draws);
  EditorContext context = ToolContext();
  // The scripted source replaces the context's random source, so the press draws only from the
  // script.
  context.random = &scripted;
  editor.OnCanvasMouseDown(context, {MouseButton::Left, kLeftHeld, 100, 50});
  // Exhaustion shows the press used every scripted draw, two per dot.
  EXPECT_TRUE(scripted.exhausted());

  std::set<std::pair<int, int>> dots;
  for (int y = 0; y < 112; ++y) {
    for (int x = 0; x < 450; ++x) {
      if (editor.WorkingBitmap.Pixel(x, y) != 0xFFFFFF) {
        EXPECT_EQ(editor.WorkingBitmap.Pixel(x, y), kRed);
        dots.insert({x, y});
      }
    }
  }
  // The four scripted dots plus the pressed pixel that all padded dots land on.
  const std::set<std::pair<int, int>> expected = {{102, 50}, {104, 50}, {100, 52}, {97, 50},
                                                  {100, 50}};
  EXPECT_EQ(dots, expected);
}

TEST_F(EditorToolsTest, SprayStaysWithinTheRadiusAndSpraysEveryHeldButton) {
  EnterPlain(100, 25);
  editor.OnPenSizeChange(3);  // radius 12
  editor.OnToolClicked(ToolContext(), Tool::Spray);
  // The press comes from the left button, but both held bits are set, so dots are sprayed in both
  // colours.
  editor.OnCanvasMouseDown(ToolContext(), {MouseButton::Left, kLeftHeld | kRightHeld, 200, 60});
  int red = 0, teal = 0, far = 0;
  for (int y = 0; y < 112; ++y) {
    for (int x = 0; x < 450; ++x) {
      const Color c = editor.WorkingBitmap.Pixel(x, y);
      if (c == 0xFFFFFF) continue;
      red += c == kRed ? 1 : 0;
      teal += c == kTeal ? 1 : 0;
      const double d = std::hypot(x - 200, y - 60);
      // The 0.71 margin covers rounding both coordinates by up to half a pixel, about sqrt(0.5).
      EXPECT_LE(d, 12 + 0.71) << x << "," << y;
      // Counting dots beyond half the radius shows the spray spreads out and does not cluster at
      // the centre.
      far += d > 6 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(teal, 10);
  EXPECT_GT(far, 0);
  EXPECT_TRUE(editor.DisplayBitmap == editor.WorkingBitmap);
}

TEST_F(EditorToolsTest, SprayFollowsHeldButtonsEvenWithoutAPressAndNeedsOne) {
  EnterPlain(100, 25);
  editor.OnToolClicked(ToolContext(), Tool::Spray);
  // With no button held, a spray move draws nothing.
  Move(100, 50, 0);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Bitmap(450, 112)), "");
  Move(100, 50, kRightHeld);  // a drag that began outside the canvas
  EXPECT_EQ(editor.WorkingBitmap.Pixel(100, 50), kTeal);
  // The spray from held buttons alone does not begin a press.
  EXPECT_FALSE(editor.MouseDrawing);
  EXPECT_TRUE(editor.DisplayBitmap == editor.WorkingBitmap);
}

TEST_F(EditorToolsTest, SprayOnAPictureWiderThanTheCanvasHitsOnlyThePressedPixel) {
  // At ZoomScale 0.5 the whole part is 0, so even pen size 10 gives radius 0 and every dot lands
  // on the pressed pixel of the 450x50 canvas.
  EnterPlain(900, 100);
  editor.OnPenSizeChange(10);
  editor.OnToolClicked(ToolContext(), Tool::Spray);
  Press(100, 20);
  Bitmap expected(450, 50);
  expected.SetPixel(100, 20, kRed);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, expected), "");
}

TEST_F(EditorToolsTest, PickerTakesTheColourUnderTheMouseAtReleaseForTheButtonPressed) {
  EnterWith(testing::Pattern(100, 25));
  editor.OnToolClicked(ToolContext(), Tool::ColorPicker);
  const Bitmap& canvas = editor.WorkingBitmap;
  struct Case {
    MouseButton button;
    bool foreground;
  };
  for (const Case c : {Case{MouseButton::Left, true}, Case{MouseButton::Right, false}}) {
    SCOPED_TRACE(c.foreground);
    editor.palette.SetForeground(0x000000);
    editor.palette.SetBackground(0xFFFFFF);
    // The press samples the pixel under the mouse and hides the palette's cross.
    Press(10, 10, c.button);
    EXPECT_EQ(editor.palette.SampleColor(), canvas.Pixel(10, 10));
    EXPECT_FALSE(editor.palette.CrossVisible());
    Move(300, 80, testing::HeldFlag(c.button));
    EXPECT_EQ(editor.palette.SampleColor(), canvas.Pixel(300, 80));
    // A move off the canvas keeps the last sample rather than reading outside the bitmap.
    Move(-5, 500, testing::HeldFlag(c.button));
    EXPECT_EQ(editor.palette.SampleColor(), canvas.Pixel(300, 80)) << "off the canvas it stays";
    Release(-5, 500, c.button);
    // The release gives the sample to the foreground for a left press and to the background for a
    // right one; the other colour keeps its reset value.
    EXPECT_EQ(editor.palette.ForegroundColor(), c.foreground ? canvas.Pixel(300, 80) : 0x000000u);
    EXPECT_EQ(editor.palette.BackgroundColor(), c.foreground ? 0xFFFFFFu : canvas.Pixel(300, 80));
  }
}

TEST_F(EditorToolsTest, CommitsOfOtherButtonsLeaveThePickedColoursAlone) {
  EnterWith(testing::Pattern(100, 25));
  editor.OnToolClicked(ToolContext(), Tool::ColorPicker);
  Press(300, 80);
  Release(300, 80);
  const Color picked = editor.palette.ForegroundColor();
  // The mouse went to the flip button: the sample greys.
  editor.palette.OnMouseAreaChanged(MouseArea::Elsewhere);
  editor.OnFlipTopToBottomClicked(ToolContext());
  // This commit, which follows the flip while the sample is greyed, must not overwrite the colour
  // picked earlier.
  editor.Commit(ToolContext());
  EXPECT_EQ(editor.palette.ForegroundColor(), picked);
  EXPECT_EQ(editor.palette.BackgroundColor(), 0xFFFFFFu);

  // A press on the panel outside the picture is a click at (0, 0).
  editor.OnCanvasPanelMouseDown(ToolContext());
  // The panel press samples the canvas's top left pixel into the foreground.
  EXPECT_EQ(editor.palette.ForegroundColor(), editor.WorkingBitmap.Pixel(0, 0));
}

TEST_F(EditorToolsTest, ACommitDuringAPickerPressTakesTheSampleForThePressedButton) {
  EnterWith(testing::Pattern(100, 25));
  editor.OnToolClicked(ToolContext(), Tool::ColorPicker);
  editor.palette.SetBackground(0xFFFFFF);
  Press(300, 80, MouseButton::Right);
  // The commit ends the right press and puts the current sample into the background.
  editor.Commit(ToolContext());  // a flip or a dialog while the press is followed
  EXPECT_EQ(editor.palette.BackgroundColor(), editor.WorkingBitmap.Pixel(300, 80));
  EXPECT_FALSE(editor.MouseDrawing);
}

TEST_F(EditorToolsTest, StatusPanel1ShowsTheRealPicturesPixel) {
  struct Case {
    int width, height, x, y;
    const char* text;
  };
  // Canvas points map to 1-based picture pixels: (5,9) gives 5/4.5 = 1 and 9/4.5 = 2, so 2:3;
  // (449,111) gives 99 and 24, so 100:25. For a 900x100 picture at zoom 0.5, 10/0.5 = 20 gives 21.
  // Points left of or above the canvas still show 1:1.
  const Case cases[] = {{100, 25, 0, 0, "1:1"},     {100, 25, 4, 4, "1:1"},
                        {100, 25, 5, 9, "2:3"},     {100, 25, 449, 111, "100:25"},
                        {100, 25, -3, -1, "1:1"},   {900, 100, 10, 10, "21:21"},
                        {25, 100, 111, 449, "25:100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EnterPlain(c.width, c.height);
    editor.OnToolClicked(ToolContext(), Tool::Pencil);
    Press(c.x, c.y);
    EXPECT_EQ(status[1], c.text);
    // The move shows the same pixel as the press.
    Move(c.x, c.y);
    EXPECT_EQ(status[1], c.text);
    Release(c.x, c.y);
  }
}

}  // namespace
}  // namespace glintex
