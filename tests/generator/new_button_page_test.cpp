/*
 * Tests NewButtonPage, which paints a button through PaintButton and writes the result into a
 * shared bitmap it is given at construction. Handlers for sizes, sliders, check boxes, the style
 * list and colour swatches update the page's values and repaint at once. Swatches take the user's
 * answer from the FakeUi's queued colorChoices, and oversized sizes raise a warning message.
 * PageFixture wires one page to that bitmap, a FakeUi and a ColorDialogState. Expected rebuilds
 * the picture independently from PainterSettings, so each test compares the page's output with
 * what the painter alone would make.
 */
#include "app/NewButtonPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fakes/FakeUi.h"

namespace glintex {
namespace {

using testing::FakeUi;

// A page with its outside world: the shared EditedPicture, the user and the
// program's colour dialog.
struct PageFixture {
  // Declared before page, so it is constructed first; the page refers to this very bitmap
  // (EditedPicture returns its address) and writes each repaint into it.
  Bitmap edited;
  FakeUi ui;
  ColorDialogState colorDialog;
  NewButtonPage page{edited};
  // Built on each call from the fixture's ui and dialog state; handlers that may show a dialog or
  // a message take it.
  NewButtonPageContext Context() { return {ui, colorDialog}; }

  // What the painter makes of the page's current settings with a gradient
  // that holds the page's style.
  Bitmap Expected() const {
    // The style is set explicitly because, with no chosen list index, PaintButton leaves the
    // gradient's style as it finds it.
    Gradient g;
    g.SetStyle(page.PainterGradient().Style());
    return PaintButton(page.PainterSettings(), g);
  }
};

// StyleIndex stays empty until the user picks an entry, while the shown entry and the painter's
// gradient are linear vertical. Picture is empty because nothing has been painted yet.
TEST(NewButtonPage, StartsWithTheValuesOfTheGroup) {
  PageFixture f;
  const NewButtonPage& p = f.page;
  EXPECT_EQ(p.Width(), 100);
  EXPECT_EQ(p.Height(), 25);
  EXPECT_EQ(p.BackgroundColor(), 0xFFFFFFu);
  EXPECT_EQ(p.BeginColor(), 0xFFFFFFu);
  EXPECT_EQ(p.EndColor(), 0xC08000u);
  EXPECT_EQ(p.BorderColor(), 0xC08000u);
  EXPECT_EQ(p.ShownStyleIndex(), 0) << "Linear Vertical";
  EXPECT_FALSE(p.StyleIndex().has_value());
  EXPECT_EQ(p.PainterGradient().Style(), GradientStyle::LinearVertical);
  EXPECT_FALSE(p.Reverse());
  EXPECT_FALSE(p.PainterGradient().Reverse());
  EXPECT_FALSE(p.Antialias());
  EXPECT_EQ(p.Shift(), 0);
  EXPECT_FALSE(p.Border());
  EXPECT_FALSE(p.BorderColorEnabled());
  EXPECT_EQ(p.BorderWidth(), 0);
  EXPECT_EQ(p.CornerX(), 0);
  EXPECT_EQ(p.CornerY(), 0);
  EXPECT_EQ(p.BackdropColor(), 0xFFFFFFu);
  EXPECT_TRUE(p.Picture().Empty());
}

// One Repaint fills three outputs: Picture, the shared edited bitmap and a transparent copy for
// PNG.
TEST(NewButtonPage, RepaintFillsEveryOutput) {
  PageFixture f;
  f.page.Repaint();
  const Bitmap& painted = f.page.Picture();
  ASSERT_EQ(painted.Width(), 100);
  ASSERT_EQ(painted.Height(), 25);
  EXPECT_TRUE(painted == f.Expected());
  EXPECT_TRUE(f.edited == painted);
  EXPECT_EQ(&f.page.EditedPicture(), &f.edited);
  // The PNG image: the same pixels, transparent, its colour the bottom-left
  // pixel's until Save as Template fixes one.
  const Bitmap& png = f.page.TransparentPicture();
  EXPECT_TRUE(png == painted);
  EXPECT_TRUE(png.Transparent());
  EXPECT_FALSE(png.HasFixedTransparentColor());
  // With no fixed colour, the transparent colour is the bottom-left pixel, (0, 24) for a 25-row
  // picture.
  EXPECT_EQ(png.TransparentColor(), painted.Pixel(0, 24));
  EXPECT_FALSE(painted.Transparent());
  EXPECT_FALSE(f.edited.Transparent());
}

// The changes pile up on one page, and each must alter the edited picture and match Expected.
// Colour cases queue one answer before the mouse-down. The final checks confirm that every answer
// was consumed and no message appeared.
TEST(NewButtonPage, EveryChangeRepaintsAtOnce) {
  PageFixture f;
  const struct {
    const char* name;
    std::function<void(PageFixture&)> change;
  } cases[] = {
      {"width", [](PageFixture& x) { x.page.OnWidthChange(x.Context(), 64); }},
      {"height", [](PageFixture& x) { x.page.OnHeightChange(x.Context(), 40); }},
      {"reverse", [](PageFixture& x) { x.page.OnReverseClicked(true); }},
      {"style", [](PageFixture& x) { x.page.OnStyleChosen(2); }},
      {"shift", [](PageFixture& x) { x.page.SetShift(40); }},
      {"corner X", [](PageFixture& x) { x.page.SetCornerX(12); }},
      {"corner Y", [](PageFixture& x) { x.page.SetCornerY(3); }},
      {"border", [](PageFixture& x) { x.page.OnBorderClicked(true); }},
      {"border width", [](PageFixture& x) { x.page.SetBorderWidth(3); }},
      {"antialias", [](PageFixture& x) { x.page.OnAntialiasClicked(true); }},
      {"begin colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x000000);
         x.page.OnBeginColorMouseDown(x.Context());
       }},
      {"end colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x0000FF);
         x.page.OnEndColorMouseDown(x.Context());
       }},
      {"border colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x00FF00);
         x.page.OnBorderColorMouseDown(x.Context());
       }},
      {"background",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x00FF00);
         x.page.OnBackgroundColorMouseDown(x.Context());
       }},
  };
  // Changes pile up, so the border colour shows once the border is on and the
  // background once the corners are round.
  f.page.Repaint();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A snapshot per case, so each change is judged against the state the previous one left.
    const Bitmap before = f.edited;
    c.change(f);
    EXPECT_FALSE(f.edited == before);
    EXPECT_TRUE(f.edited == f.Expected());
    EXPECT_TRUE(f.page.Picture() == f.edited);
    EXPECT_TRUE(f.page.TransparentPicture() == f.edited);
  }
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_TRUE(f.ui.colorChoices.empty());
}

// A size above 200 wide or 150 high shows one OK warning, is replaced by the limit and repaints at
// that size. The cases at 201 and 151 show the limit is exceeded by a single pixel.
TEST(NewButtonPage, SizeAboveTheLimitWarnsOnceAndTakesTheLimit) {
  const struct {
    const char* name;
    // Member pointers let one table drive both the width and the height handlers.
    void (NewButtonPage::*change)(const NewButtonPageContext&, int);
    int (NewButtonPage::*value)() const;
    int typed;
    int limit;
    const char* message;
  } cases[] = {
      {"width 250", &NewButtonPage::OnWidthChange, &NewButtonPage::Width, 250, 200,
       "Max button width is 200 pixels"},
      {"width 201", &NewButtonPage::OnWidthChange, &NewButtonPage::Width, 201, 200,
       "Max button width is 200 pixels"},
      {"height 151", &NewButtonPage::OnHeightChange, &NewButtonPage::Height, 151, 150,
       "Max button height is 150 pixels"},
      {"height 9999", &NewButtonPage::OnHeightChange, &NewButtonPage::Height, 9999, 150,
       "Max button height is 150 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageFixture f;
    (f.page.*c.change)(f.Context(), c.typed);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(f.ui.messages[0].text, c.message);
    EXPECT_EQ((f.page.*c.value)(), c.limit);
    EXPECT_TRUE(f.edited == f.Expected());  // repainted at the limit
  }
}

// Exactly 200 by 150 is taken silently and painted at that size.
TEST(NewButtonPage, TheLimitItselfIsAcceptedWithoutAMessage) {
  PageFixture f;
  f.page.OnWidthChange(f.Context(), 200);
  f.page.OnHeightChange(f.Context(), 150);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.edited.Width(), 200);
  EXPECT_EQ(f.edited.Height(), 150);
}

// Warning texts come from the texts last applied, and overrides written with differing letter case
// for section and key are still picked up.
TEST(NewButtonPage, LimitWarningsUseTheTextsInForce) {
  PageFixture f;
  LanguageTexts texts;
  // A default LanguageTexts yields the built-in messages.
  f.page.ApplyTexts(texts);  // the built-in texts: the defaults again
  EXPECT_EQ(f.page.maxWidthMessage, "Max button width is 200 pixels");
  EXPECT_EQ(f.page.maxHeightMessage, "Max button height is 150 pixels");

  texts.SetOverride("messages", "MAXBUTTONWIDTHIS200PIXELS", "Largeur maximale 200");
  texts.SetOverride("Messages", "Maxbuttonheightis150pixels", "Hauteur maximale 150");
  f.page.ApplyTexts(texts);
  f.page.OnWidthChange(f.Context(), 300);
  f.page.OnHeightChange(f.Context(), 300);
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[0].text, "Largeur maximale 200");
  EXPECT_EQ(f.ui.messages[1].text, "Hauteur maximale 150");
}

// A size below 1 is dropped silently, with no message and no repaint. Both the page and the stored
// settings keep the last good size.
TEST(NewButtonPage, SizeBelowOneIsRefusedAndTheLastGoodSizeKept) {
  PageFixture f;
  f.page.OnWidthChange(f.Context(), 80);
  f.page.OnHeightChange(f.Context(), 30);
  const Bitmap good = f.edited;
  for (int typed : {0, -1, -200}) {
    SCOPED_TRACE(typed);
    f.page.OnWidthChange(f.Context(), typed);
    f.page.OnHeightChange(f.Context(), typed);
    EXPECT_EQ(f.page.Width(), 80);
    EXPECT_EQ(f.page.Height(), 30);
    EXPECT_TRUE(f.edited == good);
  }
  EXPECT_TRUE(f.ui.messages.empty());
  Settings stored;
  f.page.WriteToSettings(stored);
  EXPECT_EQ(stored.buttonWidth, 80);
}

// A cancelled dialog (nullopt) leaves the swatch and the dialog's remembered colour unchanged, yet
// the page still repaints. The repaint overwrites the 5 x 5 placeholder with the full 100-wide
// button.
TEST(NewButtonPage, CancelledColourDialogKeepsTheColourAndRepaintsAllTheSame) {
  const struct {
    const char* name;
    void (NewButtonPage::*mouseDown)(const NewButtonPageContext&);
    Color (NewButtonPage::*swatch)() const;
  } cases[] = {
      {"begin", &NewButtonPage::OnBeginColorMouseDown, &NewButtonPage::BeginColor},
      {"end", &NewButtonPage::OnEndColorMouseDown, &NewButtonPage::EndColor},
      {"border", &NewButtonPage::OnBorderColorMouseDown, &NewButtonPage::BorderColor},
      {"background", &NewButtonPage::OnBackgroundColorMouseDown, &NewButtonPage::BackgroundColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageFixture f;
    // The border goes on first so the border swatch is enabled and takes the click.
    f.page.OnBorderClicked(true);
    const Color before = (f.page.*c.swatch)();
    f.edited = Bitmap(5, 5, 0x123456);  // the editor had put another picture there
    f.colorDialog.Color = 0x00FF00;     // the colour last chosen in the dialog
    f.ui.colorChoices.push_back(std::nullopt);
    (f.page.*c.mouseDown)(f.Context());
    EXPECT_TRUE(f.ui.colorChoices.empty());
    EXPECT_EQ((f.page.*c.swatch)(), before);
    EXPECT_EQ(f.colorDialog.Color, 0x00FF00u);
    EXPECT_EQ(f.edited.Width(), 100);
    EXPECT_TRUE(f.edited == f.Expected());
  }
}

// Checking the box sets width 1 and enables the swatch, so the top-middle pixel takes the border
// colour. Unchecking sets width 0, and that pixel returns to the white end of the gradient.
TEST(NewButtonPage, BorderBoxSetsTheWidthAndEnablesTheColour) {
  PageFixture f;
  f.page.OnBorderClicked(true);
  EXPECT_TRUE(f.page.Border());
  EXPECT_EQ(f.page.BorderWidth(), 1);
  EXPECT_TRUE(f.page.BorderColorEnabled());
  EXPECT_EQ(f.edited.Pixel(50, 0), 0xC08000u);

  f.page.OnBorderClicked(false);
  EXPECT_EQ(f.page.BorderWidth(), 0);
  EXPECT_FALSE(f.page.BorderColorEnabled());
  EXPECT_NE(f.edited.Pixel(50, 0), 0xC08000u);
  EXPECT_GE(RedOf(f.edited.Pixel(50, 0)), 245);  // the white end of the gradient
  // A disabled swatch takes no clicks: no dialog (the fake fails on one).
  f.page.OnBorderColorMouseDown(f.Context());
}

// The backdrop colour only affects the preview. Choosing it neither repaints (edited stays 5 wide)
// nor touches the background, and cancelling keeps the previous choice.
TEST(NewButtonPage, BackdropButtonSetsThePreviewColourWithoutRepainting) {
  PageFixture f;
  f.page.Repaint();
  f.edited = Bitmap(5, 5, 0x123456);
  f.ui.colorChoices.push_back(0x336699);
  f.page.OnBackdropColorClicked(f.Context());
  EXPECT_EQ(f.page.BackdropColor(), 0x336699u);
  f.ui.colorChoices.push_back(std::nullopt);
  f.page.OnBackdropColorClicked(f.Context());
  EXPECT_EQ(f.page.BackdropColor(), 0x336699u);
  EXPECT_EQ(f.edited.Width(), 5);
  EXPECT_EQ(f.page.BackgroundColor(), 0xFFFFFFu);
}

// Index 2 is Diamond. The values 13 and -1 fall outside the thirteen entries and are ignored
// without a repaint, so the next repaint still draws the diamond.
TEST(NewButtonPage, AChosenStyleShowsAndPaintsAndIndicesOutsideTheListAreIgnored) {
  PageFixture f;
  f.page.OnStyleChosen(2);
  EXPECT_EQ(f.page.ShownStyleIndex(), 2);
  EXPECT_EQ(f.page.StyleIndex(), 2);
  EXPECT_EQ(f.page.PainterGradient().Style(), GradientStyle::Diamond);
  const Bitmap diamond = f.edited;

  f.edited = Bitmap(5, 5, 0x123456);
  f.page.OnStyleChosen(13);  // not an entry
  f.page.OnStyleChosen(-1);
  EXPECT_EQ(f.edited.Width(), 5) << "nothing repaints";
  EXPECT_EQ(f.page.ShownStyleIndex(), 2);
  // Clicking the box to its current state still repaints.
  f.page.OnAntialiasClicked(false);  // any repaint
  EXPECT_TRUE(f.edited == diamond);
  EXPECT_EQ(f.page.PainterGradient().Style(), GradientStyle::Diamond);
}

// Each setter clamps to its range: shift 0..60, corners 0..12 and border width 0..50. It then
// repaints.
TEST(NewButtonPage, SlidersStayWithinTheirRanges) {
  PageFixture f;
  f.page.SetShift(90);
  f.page.SetCornerX(-4);
  f.page.SetCornerY(40);
  f.page.SetBorderWidth(77);
  EXPECT_EQ(f.page.Shift(), 60);
  EXPECT_EQ(f.page.CornerX(), 0);
  EXPECT_EQ(f.page.CornerY(), 12);
  EXPECT_EQ(f.page.BorderWidth(), 50);
  EXPECT_TRUE(f.edited == f.Expected());
}

// ReadFromSettings loads the values without painting and never reads BorderChecked, so the box
// starts unchecked with width 0. WriteToSettings stores size, colours, corners and the box state,
// and leaves other fields untouched.
TEST(NewButtonPage, SettingsLoadIntoTheControlsAndStoreBack) {
  PageFixture f;
  Settings in;
  in.buttonWidth = 88;
  in.buttonHeight = 31;
  in.gradientBeginColor = 0x112233;
  in.gradientEndColor = 0x445566;
  in.borderColor = 0x778899;
  in.cornerX = 4;
  in.cornerY = 7;
  in.BorderChecked = true;  // never read back: the box starts unchecked
  f.page.ReadFromSettings(in);
  EXPECT_TRUE(f.edited.Empty());  // loading paints nothing
  EXPECT_FALSE(f.page.Border());
  EXPECT_EQ(f.page.BorderWidth(), 0);

  Settings out;
  out.canvasPanelColor = 0x010101;  // not the page's: left alone
  f.page.WriteToSettings(out);
  EXPECT_EQ(out.buttonWidth, 88);
  EXPECT_EQ(out.buttonHeight, 31);
  EXPECT_EQ(out.gradientBeginColor, 0x112233u);
  EXPECT_EQ(out.gradientEndColor, 0x445566u);
  EXPECT_EQ(out.borderColor, 0x778899u);
  EXPECT_EQ(out.cornerX, 4);
  EXPECT_EQ(out.cornerY, 7);
  EXPECT_FALSE(out.BorderChecked);
  EXPECT_EQ(out.canvasPanelColor, 0x010101u);
  f.page.OnBorderClicked(true);
  f.page.WriteToSettings(out);
  EXPECT_TRUE(out.BorderChecked);
}

// Stored sizes above the limits clamp to 200 by 150, and a size below 1 falls back to the start
// values 100 by 25. Corners clamp to 0..12, and the page can always paint whatever it read.
TEST(NewButtonPage, SettingsOutOfRangeAreBroughtIntoTheControls) {
  const struct {
    int storedWidth, storedHeight, storedCornerX, storedCornerY;
    int width, height, cornerX, cornerY;
  } cases[] = {
      {500, 400, 20, 99, 200, 150, 12, 12},
      {0, -7, -1, -50, 100, 25, 0, 0},  // no paintable size: the start values
      {1, 1, 12, 0, 1, 1, 12, 0},
  };
  for (const auto& c : cases) {
    PageFixture f;
    Settings in;
    in.buttonWidth = c.storedWidth;
    in.buttonHeight = c.storedHeight;
    in.cornerX = c.storedCornerX;
    in.cornerY = c.storedCornerY;
    f.page.ReadFromSettings(in);
    EXPECT_EQ(f.page.Width(), c.width);
    EXPECT_EQ(f.page.Height(), c.height);
    EXPECT_EQ(f.page.CornerX(), c.cornerX);
    EXPECT_EQ(f.page.CornerY(), c.cornerY);
    f.page.Repaint();  // whatever was read, the page can paint it
    EXPECT_EQ(f.edited.Width(), c.width);
  }
}

}  // namespace
}  // namespace glintex
