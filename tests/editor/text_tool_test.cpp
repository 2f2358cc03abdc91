// The Text dialog: where the label sits in the preview, centring and "Button
// Center", the style flags, the colour strip, and what OK and Cancel leave in
// the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "editor/AdjustFixture.h"
#include "editor/CentredOffset.h"
#include "editor/TextColorStrip.h"
#include "editor/Tftext.h"
#include "picture/text_helpers.h"

namespace glintex {
namespace {

using testing_text::InkBounds;

constexpr Color kWhite = 0xFFFFFF;

class TextToolTest : public testing::AdjustFixture {
 protected:
  // Clicks the Text button while `user` works the dialog.
  void ClickText(const std::function<void(Tftext&)>& user) {
    ui.modalHandlers["Tftext"] = [user](DialogModel& model) { user(dynamic_cast<Tftext&>(model)); };
    const EditorContext editorContext = Context();
    const AdjustContext context{ui, editor, project, *random, editorContext};
    sbtextClick(context, ftext);
  }
  // Enters a white picture of the given size, as the button the text goes on.
  void EnterWhite(int width, int height) {
    EnterWith(Bitmap(width, height, kWhite));
    project.ButtonChanged = false;
    enteredCount = editor.history.UndoCount();
  }
  // The caption drawn as the dialog's OK should draw it.
  static Bitmap Expected(Bitmap picture, const Font& font, int x, int y, const std::string& text) {
    Canvas canvas(picture);
    canvas.font = font;
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
    return picture;
  }
  static Font Caption() {
    Font font;
    font.name = "DejaVu Sans";
    font.SetPoints(12);
    font.bold = true;
    font.color = MakeColor(200, 30, 40);
    return font;
  }

  Tftext ftext;
};

// On a patterned picture, so that any pixel a background fill or a misplaced
// glyph touched shows.
TEST_F(TextToolTest, OkDrawsTheCaptionAtThePositionAndNowhereElse) {
  const Bitmap picture = testing::Pattern(90, 30, 3);
  EnterWith(picture);
  project.ButtonChanged = false;
  enteredCount = editor.history.UndoCount();
  ClickText([](Tftext& d) {
    d.FontListBox1Click("DejaVu Sans");
    d.SetTrackBar1(12);
    d.cbstyleChange(Tftext::kBold);
    d.kolorkodaMouseDown(0, 0);  // any colour; set exactly below
    d.ltextFont.color = MakeColor(200, 30, 40);
    d.EditChange("Ab");
    d.SetTbx(10);
    d.SetTby(5);
    d.BB2Click();
  });
  const Font font = Caption();
  EXPECT_EQ(ftext.ltextFont, font);
  const Bitmap expected = Expected(picture, font, 10, 5, "Ab");
  EXPECT_TRUE(editor.EditedPicture == expected);

  Bitmap scratch(1, 1);
  Canvas measure(scratch);
  measure.font = font;
  const Size extent = measure.TextExtent("Ab");
  EXPECT_GT(extent.height, 16) << "12 pt is a 16-pixel em; the cell is taller";
  // The changed pixels lie inside the text's box at (10, 5).
  Rect changed{90, 30, 0, 0};
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 90; ++x) {
      if (editor.EditedPicture.Pixel(x, y) == picture.Pixel(x, y)) continue;
      changed = {std::min(changed.left, x), std::min(changed.top, y),
                 std::max(changed.right, x + 1), std::max(changed.bottom, y + 1)};
    }
  }
  EXPECT_GE(changed.left, 10);
  EXPECT_GE(changed.top, 5);
  EXPECT_LE(changed.right, 10 + extent.width);
  EXPECT_LE(changed.bottom, 5 + extent.height);
  EXPECT_GT(changed.right - changed.left, 10) << "two bold glyphs";

  // The editor committed: one snapshot, the button changed, the pointer tool.
  EXPECT_TRUE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 1);
  EXPECT_TRUE(editor.WorkingBitmap == Enlarged(expected, 450, 150));
  EXPECT_TRUE(imagezoom == expected);
  EXPECT_EQ(editor.CurrentTool, kToolPointer);
  EXPECT_EQ(editor.toolButtonDown, kToolPointer);
}

TEST_F(TextToolTest, CancelLeavesEverythingAsItWas) {
  EnterWhite(90, 30);
  const Bitmap working = editor.WorkingBitmap;
  editor.CurrentTool = kToolPencil;
  ClickText([](Tftext& d) {
    d.EditChange("Gone");
    d.bb1Click();
  });
  EXPECT_TRUE(editor.EditedPicture == Bitmap(90, 30, kWhite));
  EXPECT_TRUE(editor.WorkingBitmap == working);
  EXPECT_FALSE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 0);
  EXPECT_EQ(editor.CurrentTool, kToolPointer);
  EXPECT_EQ(ftext.Edit, "Gone") << "the dialog keeps its text";
}

// Positions of -20 start the text left of or above the picture; what lies
// outside is cut off, the rest is the same text shifted.
TEST_F(TextToolTest, NegativePositionsCutTheTextOffAtTheEdge) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{-20, 4}, Case{4, -20}}) {
    EnterWhite(90, 30);
    ClickText([c](Tftext& d) {
      d.FontListBox1Click("DejaVu Sans");
      d.SetTrackBar1(20);
      d.EditChange("WWWW");
      d.SetTbx(-100);  // the bars stop at -20
      d.SetTby(-100);
      d.SetTbx(c.x);
      d.SetTby(c.y);
      EXPECT_EQ(d.tbx(), c.x);
      d.BB2Click();
    });
    // The same caption on a larger picture with 20 more pixels before it.
    const Bitmap wide =
        Expected(Bitmap(110, 50, kWhite), ftext.ltextFont, c.x + 20, c.y + 20, "WWWW");
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 90; ++x) {
        ASSERT_EQ(editor.EditedPicture.Pixel(x, y), wide.Pixel(x + 20, y + 20))
            << "at " << x << "," << y << " for " << c.x << "," << c.y;
      }
    }
    EXPECT_NE(InkBounds(editor.EditedPicture, kWhite), Rect{});
  }
}

TEST_F(TextToolTest, EmptyTextChangesNothingButStillMarksAndPushes) {
  EnterWhite(90, 30);
  ClickText([](Tftext& d) {
    d.EditChange("");
    d.BB2Click();
  });
  EXPECT_TRUE(editor.EditedPicture == Bitmap(90, 30, kWhite));
  EXPECT_TRUE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 1);
}

// Detail drawn on the canvas that the last reduction dropped is gone once
// OK rebuilds the working copy from the real-size picture.
TEST_F(TextToolTest, OkRebuildsTheWorkingCopyFromTheRealPicture) {
  EnterWhite(90, 30);
  editor.WorkingBitmap.SetPixel(1, 1, 0x000000);  // between the sampled pixels
  editor.CommitByRelease(Context());
  ASSERT_TRUE(editor.EditedPicture == Bitmap(90, 30, kWhite)) << "the dot is dropped";
  ASSERT_EQ(editor.WorkingBitmap.Pixel(1, 1), 0x000000u);
  ClickText([](Tftext& d) {
    d.EditChange("");
    d.BB2Click();
  });
  EXPECT_EQ(editor.WorkingBitmap.Pixel(1, 1), kWhite);
  EXPECT_TRUE(editor.WorkingBitmap == Bitmap(450, 150, kWhite));
}

TEST(CentredOffset, HalvesTheDifferenceTruncatingTowardZero) {
  struct Case {
    int outer, inner, offset;
  };
  for (const Case c : {Case{321, 90, 115}, Case{321, 91, 115}, Case{196, 30, 83},
                       Case{196, 31, 82}, Case{321, 400, -39}, Case{196, 251, -27},
                       Case{248, 300, -26}}) {
    EXPECT_EQ(CentredOffset(c.outer, c.inner), c.offset) << c.outer << " " << c.inner;
  }
}

TEST_F(TextToolTest, ShowingPlacesThePictureAndTheLabelAtTheTrackBarPosition) {
  EnterWhite(91, 31);
  ClickText([](Tftext& d) {
    EXPECT_TRUE(d.focusEdit);
    EXPECT_EQ(d.koda.Width(), 91);
    EXPECT_EQ(d.kodaPos, (Point{115, 82}));
    EXPECT_EQ(d.tbxMax(), 91);
    EXPECT_EQ(d.tbyMax(), 31);
    d.SetTbx(80);
    d.SetTby(30);
    EXPECT_EQ(d.ltextPos, (Point{115 + 80, 82 + 30}));
    EXPECT_EQ(d.edith, "80");
    EXPECT_EQ(d.editv, "30");
    d.bb1Click();
  });
  // A smaller picture: the positions keep their values, clipped to the new range.
  EnterWhite(50, 20);
  ClickText([](Tftext& d) {
    EXPECT_EQ(d.tbx(), 50);
    EXPECT_EQ(d.tby(), 20);
    EXPECT_EQ(d.edith, "50");
    EXPECT_EQ(d.editv, "20");
    EXPECT_EQ(d.kodaPos, (Point{135, 88}));
    EXPECT_EQ(d.ltextPos, (Point{135 + 50, 88 + 20}));
    d.bb1Click();
  });
}

TEST_F(TextToolTest, CentringPutsTheLabelsMiddleOnThePicturesMiddle) {
  for (const Size picture : {Size{90, 30}, Size{91, 31}, Size{100, 25}}) {
    EnterWhite(picture.width, picture.height);
    ClickText([picture](Tftext& d) {
      d.FontListBox1Click("DejaVu Sans");
      d.SetTrackBar1(10);
      d.EditChange("Home");
      d.SpeedButton2Click();
      d.SpeedButton3Click();
      const Size label = d.ltextSize();
      EXPECT_EQ(d.ltextPos, (Point{(321 - label.width) / 2, (196 - label.height) / 2}));
      EXPECT_EQ(d.tbx(), (321 - label.width) / 2 - (321 - picture.width) / 2);
      EXPECT_EQ(d.tby(), (196 - label.height) / 2 - (196 - picture.height) / 2);
      EXPECT_EQ(d.ltextPos.x, d.kodaPos.x + d.tbx());
      d.bb1Click();
    });
  }
}

TEST_F(TextToolTest, ButtonCenterFollowsTheTextAndStopsAtMinusTwenty) {
  EnterWhite(90, 30);
  ClickText([](Tftext& d) {
    d.FontListBox1Click("DejaVu Sans");
    d.SetTrackBar1(12);
    d.EditChange("Go");
    d.g3Click();
    ASSERT_TRUE(d.g3);
    const int shortX = d.tbx();
    d.EditChange("Go further");
    EXPECT_LT(d.tbx(), shortX) << "a longer text moves left to stay centred";
    EXPECT_EQ(d.tbx(), (321 - d.ltextSize().width) / 2 - d.kodaPos.x);

    // Wider than the panel: the centred place is far left, the bar stops at
    // -20 and the label shows the text where the bar says.
    d.SetTrackBar1(40);
    d.EditChange("A caption far wider than the preview panel");
    ASSERT_GT(d.ltextSize().width, 321);
    EXPECT_EQ(d.tbx(), -20);
    EXPECT_EQ(d.ltextPos.x, d.kodaPos.x - 20);
    EXPECT_EQ(d.edith, "-20");

    // Entering a position bar unchecks the box and centres once more.
    d.SetTrackBar1(12);
    d.EditChange("Go");
    d.SetTbx(0);
    d.tbxEnter();
    EXPECT_FALSE(d.g3);
    EXPECT_EQ(d.tbx(), (321 - d.ltextSize().width) / 2 - d.kodaPos.x);
    const int centred = d.tbx();
    d.EditChange("Go further");
    EXPECT_EQ(d.tbx(), centred) << "unchecked, a change no longer centres";
    d.bb1Click();
  });
}

TEST_F(TextToolTest, StyleListClearsUnderlineAndStrikeWhileTheirBoxesStayChecked) {
  ftext.cbunderlineClick();
  ftext.cbstrikeClick();
  ASSERT_TRUE(ftext.ltextFont.underline && ftext.ltextFont.strikeOut);
  ftext.cbstyleChange(Tftext::kBold);
  EXPECT_TRUE(ftext.ltextFont.bold);
  EXPECT_FALSE(ftext.ltextFont.italic);
  EXPECT_FALSE(ftext.ltextFont.underline);
  EXPECT_FALSE(ftext.ltextFont.strikeOut);
  EXPECT_TRUE(ftext.cbunderline);
  EXPECT_TRUE(ftext.cbstrike);
  ftext.cbunderlineClick();
  ftext.cbunderlineClick();
  EXPECT_TRUE(ftext.ltextFont.underline) << "two clicks restore the underline";

  struct Case {
    int index;
    bool bold, italic;
  };
  for (const Case c : {Case{Tftext::kRegular, false, false}, Case{Tftext::kItalic, false, true},
                       Case{Tftext::kBold, true, false}, Case{Tftext::kBoldItalic, true, true}}) {
    ftext.cbstyleChange(c.index);
    EXPECT_EQ(ftext.ltextFont.bold, c.bold) << c.index;
    EXPECT_EQ(ftext.ltextFont.italic, c.italic) << c.index;
  }
}

TEST_F(TextToolTest, SizeBarGivesPointsAtNinetySixDotsPerInch) {
  EXPECT_EQ(ftext.editsize, "8");
  EXPECT_EQ(ftext.TrackBar1(), 7);
  EXPECT_EQ(ftext.ltextFont.height, -11) << "the dialog's own 8-point font";
  ftext.SetTrackBar1(12);
  EXPECT_EQ(ftext.ltextFont.height, -16);
  EXPECT_EQ(ftext.editsize, "12");
  ftext.SetTrackBar1(99);
  EXPECT_EQ(ftext.TrackBar1(), 60);
  EXPECT_EQ(ftext.ltextFont.height, -80);
}

TEST_F(TextToolTest, ColourComesFromTheStripOrTheColourDialog) {
  ftext.kolorkodaMouseDown(0, 17);
  EXPECT_EQ(ftext.ltextFont.color, MakeColor(255, 0, 0));
  ftext.kolorkodaMouseMove(0, 0, false);
  EXPECT_EQ(ftext.ltextFont.color, MakeColor(255, 0, 0)) << "no button held";
  ftext.kolorkodaMouseMove(0, 0, true);
  EXPECT_EQ(ftext.ltextFont.color, kWhite);
  ftext.kolorkodaMouseDown(500, 5);
  EXPECT_EQ(ftext.ltextFont.color, kWhite) << "outside the strip";

  EnterWhite(90, 30);
  ui.colorChoices = {MakeColor(1, 2, 3), std::nullopt};
  ClickText([](Tftext& d) {
    d.SpeedButton1Click();
    EXPECT_EQ(d.ltextFont.color, MakeColor(1, 2, 3));
    d.kolorkodaDblClick();  // cancelled
    EXPECT_EQ(d.ltextFont.color, MakeColor(1, 2, 3));
    d.bb1Click();
  });
}

TEST(TextColorStrip, RunsThroughTheHuesFromWhiteAboveToBlackBelow) {
  const Bitmap strip = MakeColorStrip();
  ASSERT_EQ(strip.Width(), 190);
  ASSERT_EQ(strip.Height(), 35);
  for (int x = 0; x < 190; ++x) {
    EXPECT_EQ(strip.Pixel(x, 0), kWhite) << x;
    EXPECT_EQ(strip.Pixel(x, 34), 0x000000u) << x;
    // The middle row is the full colour: one channel at 255, one at 0.
    const Color c = strip.Pixel(x, 17);
    const int hi = std::max({RedOf(c), GreenOf(c), BlueOf(c)});
    const int lo = std::min({RedOf(c), GreenOf(c), BlueOf(c)});
    EXPECT_EQ(hi, 255) << x;
    EXPECT_EQ(lo, 0) << x;
  }
  EXPECT_EQ(strip.Pixel(0, 17), MakeColor(255, 0, 0));
  EXPECT_EQ(strip.Pixel(189, 17), MakeColor(255, 0, 0));
  // A sixth of the way is yellow, a third green, half cyan, two thirds blue.
  EXPECT_EQ(strip.Pixel(189 / 3, 17), MakeColor(0, 255, 0));
  EXPECT_EQ(strip.Pixel(189 * 2 / 3, 17), MakeColor(0, 0, 255));
  // Lighter above, darker below.
  EXPECT_EQ(strip.Pixel(0, 8), MakeColor(255, 135, 135));
  EXPECT_GT(GreenOf(strip.Pixel(63, 25)), 0);
  EXPECT_LT(GreenOf(strip.Pixel(63, 25)), 255);
}

}  // namespace
}  // namespace glintex
