// The Text dialog's number boxes take what the user types, its preview is
// what OK draws, and its colour button opens the colour dialog on the text's
// colour.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/AdjustFixture.h"
#include "editor/TextDialog.h"
#include "editor/TypedNumber.h"

namespace glintex {
namespace {

constexpr Color kWhite = 0xFFFFFF;

TEST(ReadTypedNumber, ReadsWholeNumbersWithBlanksAndOneSign) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  for (const Case c : {Case{"14", 14}, Case{" 7 ", 7}, Case{"-20", -20}, Case{"+3", 3},
                       Case{"007", 7}, Case{"0", 0}, Case{"99999999999", INT_MAX},
                       Case{"-99999999999", INT_MIN}, Case{"", std::nullopt},
                       Case{"-", std::nullopt}, Case{"+", std::nullopt}, Case{"1.5", std::nullopt},
                       Case{"12px", std::nullopt}, Case{"--1", std::nullopt},
                       Case{"+-1", std::nullopt}, Case{"1 2", std::nullopt},
                       Case{"abc", std::nullopt}}) {
    EXPECT_EQ(ReadTypedNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

class TextDialogTypingTest : public testing::AdjustFixture {
 protected:
  // Clicks the Text button while `user` works the dialog.
  void ClickText(const std::function<void(TextDialog&)>& user) {
    ui.modalHandlers["TextDialog"] = [user](DialogModel& model) { user(dynamic_cast<TextDialog&>(model)); };
    const EditorContext editorContext = Context();
    const AdjustContext context{ui, editor, project, *random, editorContext};
    RunTextDialog(context, textDialog);
  }
  void EnterWhite() { EnterWith(Bitmap(90, 30, kWhite)); }
  // The caption drawn as OK should draw it.
  static Bitmap Drawn(Bitmap picture, const Font& font, int x, int y, const std::string& text) {
    Canvas canvas(picture);
    canvas.font = font;
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
    return picture;
  }
  static Font FontOfSize(int points) {
    Font font;
    font.name = "DejaVu Sans";
    font.SetPoints(points);
    return font;
  }

  TextDialog textDialog;
};

// What was reported: 14 typed into Size and Return drew the text at 8.
// Return settles the box, then the dialog's default button (OK) runs.
TEST_F(TextDialogTypingTest, TypedSizeAndPositionAreWhatOkDraws) {
  const Bitmap picture = testing::Pattern(90, 30, 4);
  EnterWith(picture);
  ClickText([](TextDialog& d) {
    d.OnFontClicked("DejaVu Sans");
    d.OnTextChange("Go");
    d.OnSizeTextChange("1");  // on the way to 14: below the range, not used yet
    EXPECT_EQ(d.labelFont.Points(), 8);
    EXPECT_EQ(d.sizeText, "1");
    d.OnSizeTextChange("14");
    EXPECT_EQ(d.fontSize(), 14) << "the bar follows the box";
    d.OnHorizontalTextChange("-");
    d.OnHorizontalTextChange("-5");
    d.OnVerticalTextChange("12");
    EXPECT_EQ(d.horizontalText, "-5");
    EXPECT_EQ(d.labelPos, (Point{d.buttonPicturePos.x - 5, d.buttonPicturePos.y + 12}));
    d.OnSizeTextDone();
    d.OnOkClicked();
  });
  EXPECT_EQ(textDialog.labelFont, FontOfSize(14));
  EXPECT_TRUE(editor.EditedPicture == Drawn(picture, FontOfSize(14), -5, 12, "Go"));
}

// OK without Return: the boxes are settled first, an out-of-range number at
// the range's nearest end, anything else giving way to the value in force.
TEST_F(TextDialogTypingTest, OkSettlesWhatIsStillBeingTyped) {
  struct Case {
    const char* horizontal;
    const char* vertical;
    const char* size;
    int x, y, points;
  };
  for (const Case c : {Case{"500", "-99", "100", 90, -20, 60}, Case{"abc", "", "3", 4, 6, 7},
                       Case{" 33 ", "+7", "9", 33, 7, 9}}) {
    const Bitmap picture = testing::Pattern(90, 30, 2);
    EnterWith(picture);
    ClickText([c](TextDialog& d) {
      d.OnFontClicked("DejaVu Sans");
      d.SetFontSize(20);
      d.SetFontSize(7);  // the bar and the font agree at 7
      d.SetXPosition(4);
      d.SetYPosition(6);
      d.OnTextChange("Hi");
      d.OnHorizontalTextChange(c.horizontal);
      d.OnVerticalTextChange(c.vertical);
      d.OnSizeTextChange(c.size);
      d.OnOkClicked();
      EXPECT_EQ(d.horizontalText, std::to_string(c.x));
      EXPECT_EQ(d.verticalText, std::to_string(c.y));
      EXPECT_EQ(d.sizeText, std::to_string(c.points));
    });
    EXPECT_EQ(textDialog.xPosition(), c.x) << c.horizontal;
    EXPECT_EQ(textDialog.yPosition(), c.y) << c.vertical;
    EXPECT_EQ(textDialog.labelFont.Points(), c.points) << c.size;
    EXPECT_TRUE(editor.EditedPicture == Drawn(picture, FontOfSize(c.points), c.x, c.y, "Hi"))
        << c.horizontal << " " << c.vertical << " " << c.size;
  }
}

TEST_F(TextDialogTypingTest, TypingTheBarsOwnSizeStillSetsTheFont) {
  // At first the bar stands at 7 while the font is 8 points: typing 7 must
  // reach the font although the bar does not move.
  ASSERT_EQ(textDialog.fontSize(), 7);
  ASSERT_EQ(textDialog.labelFont.Points(), 8);
  textDialog.OnSizeTextChange("7");
  EXPECT_EQ(textDialog.labelFont.Points(), 7);
  textDialog.OnSizeTextChange("x");
  textDialog.OnSizeTextDone();
  EXPECT_EQ(textDialog.sizeText, "7") << "junk gives way to the size in force";
}

TEST_F(TextDialogTypingTest, TypingAPositionUnchecksButtonCenter) {
  EnterWhite();
  ClickText([](TextDialog& d) {
    d.OnFontClicked("DejaVu Sans");
    d.OnTextChange("Go");
    d.OnButtonCenterClicked();
    ASSERT_TRUE(d.buttonCenterChecked);
    d.OnHorizontalTextChange("2");
    EXPECT_FALSE(d.buttonCenterChecked);
    EXPECT_EQ(d.xPosition(), 2);
    d.OnTextChange("Go further");
    EXPECT_EQ(d.xPosition(), 2) << "no longer centred";
    d.OnCancelClicked();
  });
}

// The preview once showed the text on a white box; now it is the picture with
// the text exactly as OK leaves it, also where the text runs off the edge.
TEST_F(TextDialogTypingTest, PreviewIsWhatOkDraws) {
  const Bitmap picture = testing::Pattern(90, 30, 9);
  for (const Point at : {Point{10, 4}, Point{-20, -6}, Point{70, 20}}) {
    EnterWith(picture);
    Bitmap preview;
    ClickText([&](TextDialog& d) {
      d.OnFontClicked("DejaVu Sans");
      d.OnSizeTextChange("16");
      d.labelFont.color = MakeColor(10, 200, 30);
      d.OnTextChange("Home");
      d.SetXPosition(at.x);
      d.SetYPosition(at.y);
      preview = d.PreviewPicture();
      // The text box's corner lies above the glyphs: the picture shows through.
      if (at.x >= 0 && at.y >= 0) {
        EXPECT_EQ(preview.Pixel(at.x, at.y), picture.Pixel(at.x, at.y));
      }
      d.OnOkClicked();
    });
    EXPECT_FALSE(preview == picture) << "the text shows";
    EXPECT_TRUE(preview == editor.EditedPicture) << at.x << "," << at.y;
  }
}

TEST_F(TextDialogTypingTest, ColourDialogOpensOnTheTextsColour) {
  EnterWhite();
  colorDialog.Color = 0x000000;  // chosen last somewhere else
  ui.colorChoices = {std::nullopt, MakeColor(1, 2, 3)};
  ClickText([this](TextDialog& d) {
    d.labelFont.color = MakeColor(200, 30, 40);
    d.OnChooseColorClicked();  // cancelled
    EXPECT_EQ(d.labelFont.color, MakeColor(200, 30, 40));
    d.OnColorStripDblClick();
    EXPECT_EQ(d.labelFont.color, MakeColor(1, 2, 3));
    EXPECT_EQ(ui.colorStarts, (std::vector<Color>{MakeColor(200, 30, 40), MakeColor(200, 30, 40)}));
    d.OnCancelClicked();
  });
}

}  // namespace
}  // namespace glintex
