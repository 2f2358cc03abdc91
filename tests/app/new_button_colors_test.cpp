// The new-button page's colour swatches and its backdrop button open the
// colour dialog on the colour they change; OK takes the choice, Cancel keeps it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/NewButtonPage.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

TEST(NewButtonPageColours, EachSwatchOpensTheDialogOnItsOwnColour) {
  struct Case {
    const char* what;
    void (NewButtonPage::*click)(const NewButtonPageContext&);
    Color (NewButtonPage::*colour)() const;
  };
  const Case cases[] = {
      {"begin", &NewButtonPage::OnBeginColorMouseDown, &NewButtonPage::BeginColor},
      {"end", &NewButtonPage::OnEndColorMouseDown, &NewButtonPage::EndColor},
      {"border", &NewButtonPage::OnBorderColorMouseDown, &NewButtonPage::BorderColor},
      {"background", &NewButtonPage::OnBackgroundColorMouseDown, &NewButtonPage::BackgroundColor},
      {"backdrop", &NewButtonPage::OnBackdropColorClicked, &NewButtonPage::BackdropColor},
  };
  for (const Case& c : cases) {
    Bitmap edited;
    testing::FakeUi ui;
    ColorDialogState colorDialog;
    NewButtonPage page(edited);
    Settings settings;
    settings.gradientBeginColor = MakeColor(11, 12, 13);
    settings.gradientEndColor = MakeColor(21, 22, 23);
    settings.borderColor = MakeColor(31, 32, 33);
    page.ReadFromSettings(settings);
    page.OnBorderClicked(true);  // the border swatch takes clicks only while Border is checked
    const NewButtonPageContext context{ui, colorDialog};
    const Color before = (page.*c.colour)();
    ASSERT_NE(before, 0x000000u) << c.what;
    colorDialog.Color = 0x000000;  // chosen last somewhere else
    ui.colorChoices = {std::nullopt, MakeColor(1, 2, 3)};

    (page.*c.click)(context);
    EXPECT_EQ((page.*c.colour)(), before) << c.what << ": cancelled";
    (page.*c.click)(context);
    EXPECT_EQ((page.*c.colour)(), MakeColor(1, 2, 3)) << c.what;
    EXPECT_EQ(ui.colorStarts, (std::vector<Color>{before, before})) << c.what;
  }
}

}  // namespace
}  // namespace glintex
