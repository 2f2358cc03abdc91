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
#include "editor/TextDialog.h"
#include "picture/text_helpers.h"

namespace glintex {
namespace {

using testing_text::InkBounds;

constexpr Color kWhite = 0xFFFFFF;

class TextToolTest : public testing::AdjustFixture {
 protected:
  // Clicks the Text button while `user` works the dialog.
  void ClickText(const std::function<void(TextDialog&)>& user) {
    ui.modalHandlers["TextDialog"] = [user](DialogModel& model) { user(dynamic_cast<TextDialog&>(model)); };
    const EditorContext editorContext = Context();
    const AdjustContext context{ui, editor, project, *random, editorContext};
    RunTextDialog(context, textDialog);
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

  TextDialog textDialog;
};

// On a patterned picture, so that any pixel a background fill or a misplaced
// glyph touched shows.
TEST_F(TextToolTest, OkDrawsTheCaptionAtThePositionAndNowhereElse) {
  const Bitmap picture = testing::Pattern(90, 30, 3);
  EnterWith(picture);
  project.ButtonChanged = false;
  enteredCount = editor.history.UndoCount();
  ClickText([](TextDialog& d) {
    d.OnFontClicked("DejaVu Sans");
    d.SetFontSize(12);
    d.OnStyleChange(TextDialog::kBold);
    d.OnColorStripMouseDown(0, 0);  // any colour; set exactly below
    d.labelFont.color = MakeColor(200, 30, 40);
    d.OnTextChange("Ab");
    d.SetXPosition(10);
    d.SetYPosition(5);
    d.OnOkClicked();
  });
  const Font font = Caption();
  EXPECT_EQ(textDialog.labelFont, font);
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
  EXPECT_TRUE(previewPicture == expected);
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
  EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
}

TEST_F(TextToolTest, CancelLeavesEverythingAsItWas) {
  EnterWhite(90, 30);
  const Bitmap working = editor.WorkingBitmap;
  editor.CurrentTool = Tool::Pencil;
  ClickText([](TextDialog& d) {
    d.OnTextChange("Gone");
    d.OnCancelClicked();
  });
  EXPECT_TRUE(editor.EditedPicture == Bitmap(90, 30, kWhite));
  EXPECT_TRUE(editor.WorkingBitmap == working);
  EXPECT_FALSE(project.ButtonChanged);
  EXPECT_EQ(Pushes(), 0);
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
  EXPECT_EQ(textDialog.Text, "Gone") << "the dialog keeps its text";
}

// Positions of -20 start the text left of or above the picture; what lies
// outside is cut off, the rest is the same text shifted.
TEST_F(TextToolTest, NegativePositionsCutTheTextOffAtTheEdge) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{-20, 4}, Case{4, -20}}) {
    EnterWhite(90, 30);
    ClickText([c](TextDialog& d) {
      d.OnFontClicked("DejaVu Sans");
      d.SetFontSize(20);
      d.OnTextChange("WWWW");
      d.SetXPosition(-100);  // the bars stop at -20
      d.SetYPosition(-100);
      d.SetXPosition(c.x);
      d.SetYPosition(c.y);
      EXPECT_EQ(d.xPosition(), c.x);
      d.OnOkClicked();
    });
    // The same caption on a larger picture with 20 more pixels before it.
    const Bitmap wide =
        Expected(Bitmap(110, 50, kWhite), textDialog.labelFont, c.x + 20, c.y + 20, "WWWW");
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
  ClickText([](TextDialog& d) {
    d.OnTextChange("");
    d.OnOkClicked();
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
  editor.Commit(Context());
  ASSERT_TRUE(editor.EditedPicture == Bitmap(90, 30, kWhite)) << "the dot is dropped";
  ASSERT_EQ(editor.WorkingBitmap.Pixel(1, 1), 0xFFFFFFu) << "the canvas shows the committed picture";
  ClickText([](TextDialog& d) {
    d.OnTextChange("");
    d.OnOkClicked();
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
  ClickText([](TextDialog& d) {
    EXPECT_TRUE(d.focusEdit);
    EXPECT_EQ(d.buttonPicture.Width(), 91);
    EXPECT_EQ(d.buttonPicturePos, (Point{115, 82}));
    EXPECT_EQ(d.xPositionMax(), 91);
    EXPECT_EQ(d.yPositionMax(), 31);
    d.SetXPosition(80);
    d.SetYPosition(30);
    EXPECT_EQ(d.labelPos, (Point{115 + 80, 82 + 30}));
    EXPECT_EQ(d.horizontalText, "80");
    EXPECT_EQ(d.verticalText, "30");
    d.OnCancelClicked();
  });
  // A smaller picture: the positions keep their values, clipped to the new range.
  EnterWhite(50, 20);
  ClickText([](TextDialog& d) {
    EXPECT_EQ(d.xPosition(), 50);
    EXPECT_EQ(d.yPosition(), 20);
    EXPECT_EQ(d.horizontalText, "50");
    EXPECT_EQ(d.verticalText, "20");
    EXPECT_EQ(d.buttonPicturePos, (Point{135, 88}));
    EXPECT_EQ(d.labelPos, (Point{135 + 50, 88 + 20}));
    d.OnCancelClicked();
  });
}

TEST_F(TextToolTest, CentringPutsTheLabelsMiddleOnThePicturesMiddle) {
  for (const Size picture : {Size{90, 30}, Size{91, 31}, Size{100, 25}}) {
    EnterWhite(picture.width, picture.height);
    ClickText([picture](TextDialog& d) {
      d.OnFontClicked("DejaVu Sans");
      d.SetFontSize(10);
      d.OnTextChange("Home");
      d.OnCentreHorizontallyClicked();
      d.OnCentreVerticallyClicked();
      const Size label = d.LabelSize();
      EXPECT_EQ(d.labelPos, (Point{(321 - label.width) / 2, (196 - label.height) / 2}));
      EXPECT_EQ(d.xPosition(), (321 - label.width) / 2 - (321 - picture.width) / 2);
      EXPECT_EQ(d.yPosition(), (196 - label.height) / 2 - (196 - picture.height) / 2);
      EXPECT_EQ(d.labelPos.x, d.buttonPicturePos.x + d.xPosition());
      d.OnCancelClicked();
    });
  }
}

TEST_F(TextToolTest, ButtonCenterFollowsTheTextAndStopsAtMinusTwenty) {
  EnterWhite(90, 30);
  ClickText([](TextDialog& d) {
    d.OnFontClicked("DejaVu Sans");
    d.SetFontSize(12);
    d.OnTextChange("Go");
    d.OnButtonCenterClicked();
    ASSERT_TRUE(d.buttonCenterChecked);
    const int shortX = d.xPosition();
    d.OnTextChange("Go further");
    EXPECT_LT(d.xPosition(), shortX) << "a longer text moves left to stay centred";
    EXPECT_EQ(d.xPosition(), (321 - d.LabelSize().width) / 2 - d.buttonPicturePos.x);

    // Wider than the panel: the centred place is far left, the bar stops at
    // -20 and the label shows the text where the bar says.
    d.SetFontSize(40);
    d.OnTextChange("A caption far wider than the preview panel");
    ASSERT_GT(d.LabelSize().width, 321);
    EXPECT_EQ(d.xPosition(), -20);
    EXPECT_EQ(d.labelPos.x, d.buttonPicturePos.x - 20);
    EXPECT_EQ(d.horizontalText, "-20");

    // Entering a position bar unchecks the box and centres once more.
    d.SetFontSize(12);
    d.OnTextChange("Go");
    d.SetXPosition(0);
    d.OnHorizontalBarEnter();
    EXPECT_FALSE(d.buttonCenterChecked);
    EXPECT_EQ(d.xPosition(), (321 - d.LabelSize().width) / 2 - d.buttonPicturePos.x);
    const int centred = d.xPosition();
    d.OnTextChange("Go further");
    EXPECT_EQ(d.xPosition(), centred) << "unchecked, a change no longer centres";
    d.OnCancelClicked();
  });
}

TEST_F(TextToolTest, StyleListClearsUnderlineAndStrikeWhileTheirBoxesStayChecked) {
  textDialog.OnUnderlineClicked();
  textDialog.OnStrikeOutClicked();
  ASSERT_TRUE(textDialog.labelFont.underline && textDialog.labelFont.strikeOut);
  textDialog.OnStyleChange(TextDialog::kBold);
  EXPECT_TRUE(textDialog.labelFont.bold);
  EXPECT_FALSE(textDialog.labelFont.italic);
  EXPECT_FALSE(textDialog.labelFont.underline);
  EXPECT_FALSE(textDialog.labelFont.strikeOut);
  EXPECT_TRUE(textDialog.underlineChecked);
  EXPECT_TRUE(textDialog.strikeOutChecked);
  textDialog.OnUnderlineClicked();
  textDialog.OnUnderlineClicked();
  EXPECT_TRUE(textDialog.labelFont.underline) << "two clicks restore the underline";

  struct Case {
    int index;
    bool bold, italic;
  };
  for (const Case c : {Case{TextDialog::kRegular, false, false}, Case{TextDialog::kItalic, false, true},
                       Case{TextDialog::kBold, true, false}, Case{TextDialog::kBoldItalic, true, true}}) {
    textDialog.OnStyleChange(c.index);
    EXPECT_EQ(textDialog.labelFont.bold, c.bold) << c.index;
    EXPECT_EQ(textDialog.labelFont.italic, c.italic) << c.index;
  }
}

TEST_F(TextToolTest, SizeBarGivesPointsAtNinetySixDotsPerInch) {
  EXPECT_EQ(textDialog.sizeText, "8");
  EXPECT_EQ(textDialog.fontSize(), 7);
  EXPECT_EQ(textDialog.labelFont.height, -11) << "the dialog's own 8-point font";
  textDialog.SetFontSize(12);
  EXPECT_EQ(textDialog.labelFont.height, -16);
  EXPECT_EQ(textDialog.sizeText, "12");
  textDialog.SetFontSize(99);
  EXPECT_EQ(textDialog.fontSize(), 60);
  EXPECT_EQ(textDialog.labelFont.height, -80);
}

TEST_F(TextToolTest, ColourComesFromTheStripOrTheColourDialog) {
  textDialog.OnColorStripMouseDown(0, 17);
  EXPECT_EQ(textDialog.labelFont.color, MakeColor(255, 0, 0));
  textDialog.OnColorStripMouseMove(0, 0, false);
  EXPECT_EQ(textDialog.labelFont.color, MakeColor(255, 0, 0)) << "no button held";
  textDialog.OnColorStripMouseMove(0, 0, true);
  EXPECT_EQ(textDialog.labelFont.color, kWhite);
  textDialog.OnColorStripMouseDown(500, 5);
  EXPECT_EQ(textDialog.labelFont.color, kWhite) << "outside the strip";

  EnterWhite(90, 30);
  ui.colorChoices = {MakeColor(1, 2, 3), std::nullopt};
  ClickText([](TextDialog& d) {
    d.OnChooseColorClicked();
    EXPECT_EQ(d.labelFont.color, MakeColor(1, 2, 3));
    d.OnColorStripDblClick();  // cancelled
    EXPECT_EQ(d.labelFont.color, MakeColor(1, 2, 3));
    d.OnCancelClicked();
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
