// "Sub-menu buttons": the sub-entries' own templates and size on the Button
// page, kept across a rescan, and the pictures drawn from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ButtonPageFixture.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::ButtonPageTest;

// Fixture with two 60 x 24 bar templates and two 100 x 20 sub-menu templates; the page is entered,
// the bar size set to 60X24 and the over picker moved to its second item, and entry 1 gets one
// sub-entry, numbered 1_0.
class SubMenuButtonsTest : public ButtonPageTest {
 protected:
  SubMenuButtonsTest() {
    htmlFileLocation = root.path().string();
    barNormal = AddTemplate("a.png", 60, 24, 0xE0E0E0);
    barOver = AddTemplate("b.png", 60, 24, 0x80C0FF);
    subNormal = AddTemplate("s1.png", 100, 20, 0xF0F0A0);
    subOver = AddTemplate("s2.png", 100, 20, 0xA0F0A0);
    EnterButtonPage();
    ChooseSize("60X24");
    page.mouseOverPicker.SetItemIndex(1);
    page.OnMouseOverPickerClicked();
    entries = {{"Home", "", "", ""}, {"Products", "", "", ""}};
    entries[1].subEntries = {{"Tools", "", "", ""}};
  }
  // Returns the position of text in the size list, or the list's length when it is absent.
  int SizeIndex(const std::string& text) const {
    const auto& items = page.tables.sizeList.Items();
    return static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin());
  }
  Bitmap Rendered(const std::string& name) const {
    return ReadPicture(fs::path(folders.RenderedPicturesFolder) / name);
  }

  std::string barNormal, barOver, subNormal, subOver;
};

TEST_F(SubMenuButtonsTest, OwnTemplatesStartFromTheBarsAndFollowTheirOwnSize) {
  // While own sub-menu templates are off, the picker stays empty.
  EXPECT_TRUE(page.subMenuNormalPicker.Items().empty()) << "off: nothing to choose";

  // Switching on copies the bar's size and templates and marks the project changed; the picker
  // offers the two 60 x 24 templates.
  page.OnSubMenuOwnClicked(true, Context());
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(page.look.subMenu.Width, 60);
  EXPECT_EQ(page.look.subMenu.Height, 24);
  EXPECT_EQ(page.look.subMenu.NormalTemplate, barNormal);
  EXPECT_EQ(page.SubMenuSizeIndex(), SizeIndex("60X24"));
  EXPECT_EQ(page.subMenuNormalPicker.Count(), 2);

  // A new size picks the first template of that size for the normal picture, here s1.png.
  page.OnSubMenuSizeChange(SizeIndex("100X20"), Context());
  EXPECT_EQ(page.look.subMenu.Width, 100);
  EXPECT_EQ(page.subMenuNormalPicker.Count(), 2);
  EXPECT_EQ(page.look.subMenu.NormalTemplate, subNormal) << "the first of the size";
  page.subMenuOverPicker.SetItemIndex(1);
  page.OnSubMenuOverPickerChange(Context());
  EXPECT_EQ(page.look.subMenu.OverTemplate, subOver);
  // The bar keeps its own size and templates.
  EXPECT_EQ(page.look.Width, 60);
  EXPECT_EQ(page.TemplateFileOf(page.look.NormalPicture), barNormal);

  // A rescan makes the BMP copies anew; the same templates stay chosen, even
  // when a new template sorts before them.
  AddTemplate("r0.png", 100, 20, 0x101010);
  // Both flags are set and both events run, so the folder is rescanned and the pickers refilled.
  page.RescanNeeded = true;
  page.RefilterNeeded = true;
  page.OnPageAreaEnter(Context());
  page.OnWizardPageChange(Context());
  // r0.png is also 100 x 20 and sorts before s1 and s2, so the picker grows to three and the kept
  // over template moves from index 1 to 2.
  EXPECT_EQ(page.subMenuNormalPicker.Count(), 3);
  EXPECT_EQ(page.look.subMenu.NormalTemplate, subNormal);
  EXPECT_EQ(page.look.subMenu.OverTemplate, subOver);
  EXPECT_EQ(page.subMenuOverPicker.ItemIndex(), 2);

  // A template that went away gives way to the first of the size.
  fs::remove(subNormal);
  page.RescanNeeded = true;
  page.RefilterNeeded = true;
  page.OnPageAreaEnter(Context());
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.look.subMenu.NormalTemplate, folders.ButtonsFolder + "/r0.png");
}

TEST_F(SubMenuButtonsTest, SubEntriesAreDrawnOnTheirOwnTemplatesOnlyWhileChosen) {
  page.OnSubMenuOwnClicked(true, Context());
  page.OnSubMenuSizeChange(SizeIndex("100X20"), Context());
  page.subMenuOverPicker.SetItemIndex(1);
  page.OnSubMenuOverPickerChange(Context());
  page.RenderButtons(Context());
  // Each work size follows its own templates: 60 x 24 for the bar, 100 x 20 for sub-entries.
  EXPECT_EQ(page.WorkPictureSize(), (Size{60, 24}));
  EXPECT_EQ(page.WorkSubMenuPictureSize(), (Size{100, 20}));
  EXPECT_EQ(Rendered("normal_1_0.png"),
            WithCaption(Template(100, 20, 0xF0F0A0), page.look.NormalFont, "Tools", CaptionAlign::Center));
  EXPECT_EQ(Rendered("over_1_0.png"),
            WithCaption(Template(100, 20, 0xA0F0A0), page.look.OverFont, "Tools", CaptionAlign::Center));
  EXPECT_EQ(Rendered("normal_1.png"),
            WithCaption(Template(60, 24, 0xE0E0E0), page.look.NormalFont, "Products", CaptionAlign::Center));

  // Switching off draws sub-entries on the bar's templates again, at 60 x 24.
  page.OnSubMenuOwnClicked(false, Context());
  page.RenderButtons(Context());
  EXPECT_EQ(page.WorkSubMenuPictureSize(), (Size{60, 24}));
  EXPECT_EQ(Rendered("over_1_0.png"),
            WithCaption(Template(60, 24, 0x80C0FF), page.look.OverFont, "Tools", CaptionAlign::Center));
}

TEST_F(SubMenuButtonsTest, OwnTemplatesOfASizeWithoutAnyStopTheRenderingWithAnError) {
  page.OnSubMenuOwnClicked(true, Context());
  page.OnSubMenuSizeChange(SizeIndex("100X20"), Context());
  // Deleting both 100 x 20 templates leaves that size with nothing to choose after the rescan.
  for (const std::string& file : {subNormal, subOver}) fs::remove(file);
  page.RescanNeeded = true;
  page.RefilterNeeded = true;
  page.OnPageAreaEnter(Context());
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.subMenuNormalPicker.Count(), 0);
  try {
    // Rendering then stops with an error instead of drawing sub-entries without a template.
    page.RenderButtons(Context());
    ADD_FAILURE() << "rendered without sub-menu templates";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No sub-menu normal button picture is chosen.");
  }
}

}  // namespace
}  // namespace glintex
