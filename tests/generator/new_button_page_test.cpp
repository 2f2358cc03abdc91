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
  Bitmap edited;
  FakeUi ui;
  TColorDialog colorDialog;
  NewButtonPage page{edited};
  NewButtonPageContext Context() { return {ui, colorDialog}; }

  // What the painter makes of the page's current settings with a gradient
  // that holds the page's style.
  Bitmap Expected() const {
    TGradient g;
    g.SetStyle(page.rx3().Style());
    return Risi(page.PainterSettings(), g);
  }
};

TEST(NewButtonPage, StartsWithTheValuesOfTheGroup) {
  PageFixture f;
  const NewButtonPage& p = f.page;
  EXPECT_EQ(p.sesirina(), 100);
  EXPECT_EQ(p.sevisina(), 25);
  EXPECT_EQ(p.shbackcolor(), 0xFFFFFFu);
  EXPECT_EQ(p.shbegincolor(), 0xFFFFFFu);
  EXPECT_EQ(p.shendcolor(), 0xC08000u);
  EXPECT_EQ(p.shbordercolor(), 0xC08000u);
  EXPECT_EQ(p.cbstyleText(), "Linear Vertical");
  EXPECT_FALSE(p.cbstyleItemIndex().has_value());
  EXPECT_EQ(p.rx3().Style(), GradientStyle::gsLinearV);
  EXPECT_FALSE(p.cbreverse());
  EXPECT_FALSE(p.rx3().Reverse());
  EXPECT_FALSE(p.cbantialias());
  EXPECT_EQ(p.shiftbar(), 0);
  EXPECT_FALSE(p.CbBorder());
  EXPECT_FALSE(p.shbordercolorEnabled());
  EXPECT_EQ(p.seborderwidth(), 0);
  EXPECT_EQ(p.sexcor(), 0);
  EXPECT_EQ(p.seycor(), 0);
  EXPECT_EQ(p.p_slika(), 0xFFFFFFu);
  EXPECT_TRUE(p.slika().Empty());
}

TEST(NewButtonPage, RepaintFillsEveryOutput) {
  PageFixture f;
  f.page.Risi();
  const Bitmap& slika = f.page.slika();
  ASSERT_EQ(slika.Width(), 100);
  ASSERT_EQ(slika.Height(), 25);
  EXPECT_TRUE(slika == f.Expected());
  EXPECT_TRUE(f.edited == slika);
  EXPECT_EQ(&f.page.EditedPicture(), &f.edited);
  // The PNG image: the same pixels, transparent, its colour the bottom-left
  // pixel's until Save as Template fixes one.
  const Bitmap& png = f.page.PngImage();
  EXPECT_TRUE(png == slika);
  EXPECT_TRUE(png.Transparent());
  EXPECT_FALSE(png.HasFixedTransparentColor());
  EXPECT_EQ(png.TransparentColor(), slika.Pixel(0, 24));
  EXPECT_FALSE(slika.Transparent());
  EXPECT_FALSE(f.edited.Transparent());
}

TEST(NewButtonPage, EveryChangeRepaintsAtOnce) {
  PageFixture f;
  const struct {
    const char* name;
    std::function<void(PageFixture&)> change;
  } cases[] = {
      {"width", [](PageFixture& x) { x.page.sesirinaChange(x.Context(), 64); }},
      {"height", [](PageFixture& x) { x.page.sevisinaChange(x.Context(), 40); }},
      {"reverse", [](PageFixture& x) { x.page.cbreverseClick(true); }},
      {"style", [](PageFixture& x) { x.page.cbstyleClick(2); }},
      {"shift", [](PageFixture& x) { x.page.SetShiftbar(40); }},
      {"corner X", [](PageFixture& x) { x.page.SetSexcor(12); }},
      {"corner Y", [](PageFixture& x) { x.page.SetSeycor(3); }},
      {"border", [](PageFixture& x) { x.page.CbBorderClick(true); }},
      {"border width", [](PageFixture& x) { x.page.SetSeborderwidth(3); }},
      {"antialias", [](PageFixture& x) { x.page.cbantialiasClick(true); }},
      {"begin colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x000000);
         x.page.shbegincolorMouseDown(x.Context());
       }},
      {"end colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x0000FF);
         x.page.shendcolorMouseDown(x.Context());
       }},
      {"border colour",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x00FF00);
         x.page.shbordercolorMouseDown(x.Context());
       }},
      {"background",
       [](PageFixture& x) {
         x.ui.colorChoices.push_back(0x00FF00);
         x.page.shbackcolorMouseDown(x.Context());
       }},
  };
  // Changes pile up, so the border colour shows once the border is on and the
  // background once the corners are round.
  f.page.Risi();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap before = f.edited;
    c.change(f);
    EXPECT_FALSE(f.edited == before);
    EXPECT_TRUE(f.edited == f.Expected());
    EXPECT_TRUE(f.page.slika() == f.edited);
    EXPECT_TRUE(f.page.PngImage() == f.edited);
  }
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_TRUE(f.ui.colorChoices.empty());
}

TEST(NewButtonPage, SizeAboveTheLimitWarnsOnceAndTakesTheLimit) {
  const struct {
    const char* name;
    void (NewButtonPage::*change)(const NewButtonPageContext&, int);
    int (NewButtonPage::*value)() const;
    int typed;
    int limit;
    const char* message;
  } cases[] = {
      {"width 250", &NewButtonPage::sesirinaChange, &NewButtonPage::sesirina, 250, 200,
       "Max button width is 200 pixels"},
      {"width 201", &NewButtonPage::sesirinaChange, &NewButtonPage::sesirina, 201, 200,
       "Max button width is 200 pixels"},
      {"height 151", &NewButtonPage::sevisinaChange, &NewButtonPage::sevisina, 151, 150,
       "Max button height is  150 pixels"},
      {"height 9999", &NewButtonPage::sevisinaChange, &NewButtonPage::sevisina, 9999, 150,
       "Max button height is  150 pixels"},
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

TEST(NewButtonPage, TheLimitItselfIsAcceptedWithoutAMessage) {
  PageFixture f;
  f.page.sesirinaChange(f.Context(), 200);
  f.page.sevisinaChange(f.Context(), 150);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.edited.Width(), 200);
  EXPECT_EQ(f.edited.Height(), 150);
}

TEST(NewButtonPage, LimitWarningsUseTheTextsInForce) {
  PageFixture f;
  LanguageTexts texts;
  f.page.ApplyTexts(texts);  // the built-in texts: the defaults again
  EXPECT_EQ(f.page.maxWidthMessage, "Max button width is 200 pixels");
  EXPECT_EQ(f.page.maxHeightMessage, "Max button height is  150 pixels");

  texts.SetOverride("messages", "MAXBUTTONWIDTHIS200PIXELS", "Largeur maximale 200");
  texts.SetOverride("Messages", "Maxbuttonheightis150pixels", "Hauteur maximale 150");
  f.page.ApplyTexts(texts);
  f.page.sesirinaChange(f.Context(), 300);
  f.page.sevisinaChange(f.Context(), 300);
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[0].text, "Largeur maximale 200");
  EXPECT_EQ(f.ui.messages[1].text, "Hauteur maximale 150");
}

TEST(NewButtonPage, SizeBelowOneIsRefusedAndTheLastGoodSizeKept) {
  PageFixture f;
  f.page.sesirinaChange(f.Context(), 80);
  f.page.sevisinaChange(f.Context(), 30);
  const Bitmap good = f.edited;
  for (int typed : {0, -1, -200}) {
    SCOPED_TRACE(typed);
    f.page.sesirinaChange(f.Context(), typed);
    f.page.sevisinaChange(f.Context(), typed);
    EXPECT_EQ(f.page.sesirina(), 80);
    EXPECT_EQ(f.page.sevisina(), 30);
    EXPECT_TRUE(f.edited == good);
  }
  EXPECT_TRUE(f.ui.messages.empty());
  TSettings stored;
  f.page.WriteToSettings(stored);
  EXPECT_EQ(stored.sesirina, 80);
}

TEST(NewButtonPage, CancelledColourDialogKeepsTheColourAndRepaintsAllTheSame) {
  const struct {
    const char* name;
    void (NewButtonPage::*mouseDown)(const NewButtonPageContext&);
    Color (NewButtonPage::*swatch)() const;
  } cases[] = {
      {"begin", &NewButtonPage::shbegincolorMouseDown, &NewButtonPage::shbegincolor},
      {"end", &NewButtonPage::shendcolorMouseDown, &NewButtonPage::shendcolor},
      {"border", &NewButtonPage::shbordercolorMouseDown, &NewButtonPage::shbordercolor},
      {"background", &NewButtonPage::shbackcolorMouseDown, &NewButtonPage::shbackcolor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageFixture f;
    f.page.CbBorderClick(true);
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

TEST(NewButtonPage, BorderBoxSetsTheWidthAndEnablesTheColour) {
  PageFixture f;
  f.page.CbBorderClick(true);
  EXPECT_TRUE(f.page.CbBorder());
  EXPECT_EQ(f.page.seborderwidth(), 1);
  EXPECT_TRUE(f.page.shbordercolorEnabled());
  EXPECT_EQ(f.edited.Pixel(50, 0), 0xC08000u);

  f.page.CbBorderClick(false);
  EXPECT_EQ(f.page.seborderwidth(), 0);
  EXPECT_FALSE(f.page.shbordercolorEnabled());
  EXPECT_NE(f.edited.Pixel(50, 0), 0xC08000u);
  EXPECT_GE(RedOf(f.edited.Pixel(50, 0)), 245);  // the white end of the gradient
  // A disabled swatch takes no clicks: no dialog (the fake fails on one).
  f.page.shbordercolorMouseDown(f.Context());
}

TEST(NewButtonPage, BackdropButtonSetsThePreviewColourWithoutRepainting) {
  PageFixture f;
  f.page.Risi();
  f.edited = Bitmap(5, 5, 0x123456);
  f.ui.colorChoices.push_back(0x336699);
  f.page.mtcolorClick(f.Context());
  EXPECT_EQ(f.page.p_slika(), 0x336699u);
  f.ui.colorChoices.push_back(std::nullopt);
  f.page.mtcolorClick(f.Context());
  EXPECT_EQ(f.page.p_slika(), 0x336699u);
  EXPECT_EQ(f.edited.Width(), 5);
  EXPECT_EQ(f.page.shbackcolor(), 0xFFFFFFu);
}

TEST(NewButtonPage, TypedStyleTextKeepsTheStyleInUse) {
  PageFixture f;
  f.page.cbstyleClick(2);
  EXPECT_EQ(f.page.cbstyleText(), "Diamond");
  EXPECT_EQ(f.page.cbstyleItemIndex(), 2);
  const Bitmap diamond = f.edited;

  f.edited = Bitmap(5, 5, 0x123456);
  f.page.cbstyleChange("Radial Something");
  EXPECT_EQ(f.edited.Width(), 5);  // typing repaints nothing
  EXPECT_EQ(f.page.cbstyleText(), "Radial Something");
  EXPECT_FALSE(f.page.cbstyleItemIndex().has_value());

  f.page.cbantialiasClick(false);  // any repaint
  EXPECT_TRUE(f.edited == diamond);
  EXPECT_EQ(f.page.rx3().Style(), GradientStyle::gsDiamond);

  f.page.cbstyleClick(13);  // not an entry
  f.page.cbstyleClick(-1);
  EXPECT_EQ(f.page.cbstyleText(), "Radial Something");
  EXPECT_EQ(f.page.rx3().Style(), GradientStyle::gsDiamond);
}

TEST(NewButtonPage, SlidersStayWithinTheirRanges) {
  PageFixture f;
  f.page.SetShiftbar(90);
  f.page.SetSexcor(-4);
  f.page.SetSeycor(40);
  f.page.SetSeborderwidth(77);
  EXPECT_EQ(f.page.shiftbar(), 60);
  EXPECT_EQ(f.page.sexcor(), 0);
  EXPECT_EQ(f.page.seycor(), 12);
  EXPECT_EQ(f.page.seborderwidth(), 50);
  EXPECT_TRUE(f.edited == f.Expected());
}

TEST(NewButtonPage, SettingsLoadIntoTheControlsAndStoreBack) {
  PageFixture f;
  TSettings in;
  in.sesirina = 88;
  in.sevisina = 31;
  in.shbegincolor = 0x112233;
  in.shendcolor = 0x445566;
  in.shbordercolor = 0x778899;
  in.sexcor = 4;
  in.seycor = 7;
  in.CbBorder = true;  // never read back: the box starts unchecked
  f.page.ReadFromSettings(in);
  EXPECT_TRUE(f.edited.Empty());  // loading paints nothing
  EXPECT_FALSE(f.page.CbBorder());
  EXPECT_EQ(f.page.seborderwidth(), 0);

  TSettings out;
  out.panelslika = 0x010101;  // not the page's: left alone
  f.page.WriteToSettings(out);
  EXPECT_EQ(out.sesirina, 88);
  EXPECT_EQ(out.sevisina, 31);
  EXPECT_EQ(out.shbegincolor, 0x112233u);
  EXPECT_EQ(out.shendcolor, 0x445566u);
  EXPECT_EQ(out.shbordercolor, 0x778899u);
  EXPECT_EQ(out.sexcor, 4);
  EXPECT_EQ(out.seycor, 7);
  EXPECT_FALSE(out.CbBorder);
  EXPECT_EQ(out.panelslika, 0x010101u);
  f.page.CbBorderClick(true);
  f.page.WriteToSettings(out);
  EXPECT_TRUE(out.CbBorder);
}

TEST(NewButtonPage, SettingsOutOfRangeAreBroughtIntoTheControls) {
  const struct {
    int xkor, ykor, sexkor, seykor;
    int width, height, cornerX, cornerY;
  } cases[] = {
      {500, 400, 20, 99, 200, 150, 12, 12},
      {0, -7, -1, -50, 100, 25, 0, 0},  // no paintable size: the start values
      {1, 1, 12, 0, 1, 1, 12, 0},
  };
  for (const auto& c : cases) {
    PageFixture f;
    TSettings in;
    in.sesirina = c.xkor;
    in.sevisina = c.ykor;
    in.sexcor = c.sexkor;
    in.seycor = c.seykor;
    f.page.ReadFromSettings(in);
    EXPECT_EQ(f.page.sesirina(), c.width);
    EXPECT_EQ(f.page.sevisina(), c.height);
    EXPECT_EQ(f.page.sexcor(), c.cornerX);
    EXPECT_EQ(f.page.seycor(), c.cornerY);
    f.page.Risi();  // whatever was read, the page can paint it
    EXPECT_EQ(f.edited.Width(), c.width);
  }
}

}  // namespace
}  // namespace glintex
