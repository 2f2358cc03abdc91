// The Button sub-page driven as the user and the rest of the program drive
// it: choosing sizes, the two picture lists, their previews and rows, the
// font, alignment and colour buttons, and picking an opened project's
// pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ButtonPageFixture.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::ButtonPageTest;

// Adds helpers, on top of ButtonPageTest's folders and fakes, that act on the two picture lists as
// a user would.
class ButtonPageHandlersTest : public ButtonPageTest {
 protected:
  // Two 100 x 25 templates (rows 0 and 1) and one 88 x 31 (row 2).
  void ThreeTemplates() {
    // Template copies are numbered by row across all templates, so c's copy is 2.bmp even though
    // it is the only 88X31 template.
    AddTemplate("a.png", 100, 25, 0xF0D0B0);
    AddTemplate("b.png", 100, 25, 0xB0D0F0);
    AddTemplate("c.png", 88, 31, 0xD0F0B0);
  }
  // The user picks row `row` of a list.
  void UserPicksNormal(int row) {
    // The change handler takes the chosen picture and the click handler redraws the preview,
    // called in the order a click fires them.
    page.normalPicker.SetItemIndex(row);
    page.OnNormalPickerChange(Context());
    page.OnNormalPickerClicked();
  }
  void UserPicksOver(int row) {
    page.mouseOverPicker.SetItemIndex(row);
    page.OnMouseOverPickerChange(Context());
    page.OnMouseOverPickerClicked();
  }
  // The expected preview is the template copy with the sample caption drawn in the given font and
  // the page's current alignment.
  Bitmap Preview(const std::string& bmp, const Font& font, const std::string& sample) {
    return WithCaption(ReadPicture(bmp), font, sample, page.look.align);
  }
};

TEST_F(ButtonPageHandlersTest, TheFirstVisitChoosesTheFirstSizeAndFillsBothLists) {
  ThreeTemplates();
  EnterButtonPage();

  // Sizes are listed as WIDTHXHEIGHT, and the first one becomes the button size.
  EXPECT_EQ(page.tables.sizeList.Text(), "100X25");
  EXPECT_EQ(page.look.Width, 100);
  EXPECT_EQ(page.look.Height, 25);
  for (const TemplatePicker* list : {&page.normalPicker, &page.mouseOverPicker}) {
    EXPECT_THAT(list->Items(), ElementsAre(TemplateCopy(0), TemplateCopy(1)));
    EXPECT_EQ(list->ItemIndex(), 0);
    // Here each list row is 4 pixels taller than the template: 25 gives 29, and 31 gives 35 below.
    EXPECT_EQ(list->ItemHeight(), 29);
  }
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(0));
  EXPECT_EQ(page.look.OverPicture, TemplateCopy(0));
  EXPECT_EQ(page.NormalPreview, Preview(TemplateCopy(0), page.look.NormalFont, "Abcde"));
  // The caption must change pixels, or the equality above would prove nothing.
  EXPECT_NE(page.NormalPreview, ReadPicture(TemplateCopy(0)));
  EXPECT_FALSE(page.RescanNeeded);
  EXPECT_FALSE(page.RefilterNeeded);
  EXPECT_FALSE(page.SelectProjectPictures);
  // Filling the lists on a visit is not a user change, so the project stays unmarked.
  EXPECT_FALSE(project.ProjectChanged);
}

TEST_F(ButtonPageHandlersTest, Choosing88X31OffersAndChoosesItsOneTemplateInBothLists) {
  ThreeTemplates();
  EnterButtonPage();
  ChooseSize("88X31");

  for (const TemplatePicker* list : {&page.normalPicker, &page.mouseOverPicker}) {
    EXPECT_THAT(list->Items(), ElementsAre(TemplateCopy(2)));
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->ItemHeight(), 35);
  }
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(2));
  EXPECT_EQ(page.look.OverPicture, TemplateCopy(2));
  EXPECT_EQ(page.MouseOverPreview, Preview(TemplateCopy(2), page.look.OverFont, "Abcde"));
  // The preview keeps the template's width of 88.
  EXPECT_EQ(page.MouseOverPreview.Width(), 88);
}

TEST_F(ButtonPageHandlersTest, AfterASizeChangeBothListsChooseTheirFirstRow) {
  ThreeTemplates();
  EnterButtonPage();
  UserPicksNormal(1);
  UserPicksOver(1);
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(1));
  // A pick by the user marks the project as changed.
  EXPECT_TRUE(project.ProjectChanged);

  ChooseSize("88X31");
  // Going to another size and back resets both lists to row 0, even though row 1 was chosen at
  // 100X25.
  ChooseSize("100X25");
  EXPECT_EQ(page.normalPicker.ItemIndex(), 0);
  EXPECT_EQ(page.mouseOverPicker.ItemIndex(), 0);
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(0));
  EXPECT_EQ(page.look.OverPicture, TemplateCopy(0));
}

TEST_F(ButtonPageHandlersTest, OnTheNewButtonPageARebuildKeepsTheRowsLastClicked) {
  ThreeTemplates();
  EnterButtonPage();
  UserPicksNormal(1);
  UserPicksOver(1);

  // On the NewButton page a rebuild restores the rows last clicked; on Navigation, below, it goes
  // back to row 0.
  shell.page = MainPage::NewButton;
  page.RefilterNeeded = true;
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.normalPicker.ItemIndex(), 1);
  EXPECT_EQ(page.mouseOverPicker.ItemIndex(), 1);

  shell.page = MainPage::Navigation;
  page.RefilterNeeded = true;
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.normalPicker.ItemIndex(), 0);
  EXPECT_EQ(page.mouseOverPicker.ItemIndex(), 0);
}

TEST_F(ButtonPageHandlersTest, AwayFromTheButtonSubPageNothingIsRebuiltButTheFlagsClear) {
  ThreeTemplates();
  page.OnPageAreaEnter(Context());
  // The templates are scanned, but while the List sub-page is shown the lists stay empty and the
  // width stays at the 200 held before any size is chosen.
  shell.subPage = WizardPage::List;
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.normalPicker.Count(), 0);
  EXPECT_EQ(page.look.Width, 200);
  EXPECT_FALSE(page.RescanNeeded);
  EXPECT_FALSE(page.RefilterNeeded);
}

TEST_F(ButtonPageHandlersTest, TheFolderIsScannedOnlyWhenARescanIsNeeded) {
  AddTemplate("a.png", 20, 10);
  EnterButtonPage();
  // b.png is added after the first scan, so it is seen only once RescanNeeded is set.
  AddTemplate("b.png", 30, 10);
  page.OnPageAreaEnter(Context());
  EXPECT_EQ(page.tables.TemplateCount, 1);

  page.RescanNeeded = true;
  page.OnPageAreaEnter(Context());
  EXPECT_EQ(page.tables.TemplateCount, 2);
  // After the rescan both sizes appear, in template order.
  EXPECT_THAT(page.tables.sizeList.Items(), ElementsAre("20X10", "30X10"));
}

TEST_F(ButtonPageHandlersTest, EventsLetThroughDuringTheCopyDoNotStartASecondScan) {
  // The main page area gets the focus again while the copies are made.
  struct FocusingUi : testing::FakeUi {
    std::function<void()> onEvents;
    int scans = 0;
    void ProcessEvents() override {
      FakeUi::ProcessEvents();
      if (onEvents) onEvents();
    }
    void ShowProgress(int maximum) override {
      ++scans;
      FakeUi::ShowProgress(maximum);
    }
  } focusing;
  AddTemplate("a.png", 20, 10);
  AddTemplate("b.png", 30, 10);
  const ButtonPageContext context{focusing, folders, project, colorDialog, texts,
                                  shell, entries, htmlFileLocation, FullPageMode};
  // The focus event arrives once, while the first copy is made.
  bool focused = false;
  // The focused flag makes later ProcessEvents calls, including any made by the re-entered call,
  // do nothing.
  focusing.onEvents = [&] {
    if (focused) return;
    focused = true;
    page.OnPageAreaEnter(context);
  };
  page.OnPageAreaEnter(context);
  // The re-entered call starts no second scan, and the first scan still completes with row 1's
  // copy in place.
  EXPECT_EQ(focusing.scans, 1);
  EXPECT_EQ(page.tables.TemplateCount, 2);
  EXPECT_EQ(page.tables.templateTable.Row(1).BmpPath, TemplateCopy(1));
}

TEST_F(ButtonPageHandlersTest, AnOpenedProjectShowsAntaOnItsMouseOverPictureUntilTheNextRefresh) {
  // Whether or not the project's size is the one held before.
  for (const int heldHeight : {200, 20}) {
    SCOPED_TRACE(heldHeight);
    project.Loading = false;
    // The buttons folder is emptied, so each pass starts from the same two templates.
    for (const auto& f : fs::directory_iterator(folders.ButtonsFolder)) fs::remove(f.path());
    AddTemplate("slikaa.png", 60, 20, 0xF0F0F0);
    AddTemplate("slikab.png", 60, 20, 0x3070F0);
    page.look.Width = heldHeight == 200 ? 200 : 60;
    page.look.Height = heldHeight;

    // Opening: the size list cleared, fresh tables, a rescan while loading.
    page.tables.sizeList.Clear();
    page.RefilterNeeded = true;
    page.tables.Recreate();
    page.RescanNeeded = true;
    project.Loading = true;
    page.OnPageAreaEnter(Context());
    project.Loading = false;
    // SelectProjectPictures makes the next rebuild pick the project's pictures instead of row 0 in
    // both lists.
    page.SelectProjectPictures = true;
    // Next goes to the Button sub-page.
    shell.subPage = WizardPage::Button;
    page.OnWizardPageChange(Context());

    EXPECT_EQ(page.normalPicker.ItemIndex(), 0);
    // The mouse-over list picks row 1, the slikab template, while the normal list stays on row 0.
    EXPECT_EQ(page.mouseOverPicker.ItemIndex(), 1);
    EXPECT_EQ(page.look.NormalPicture, TemplateCopy(0));
    EXPECT_EQ(page.look.OverPicture, TemplateCopy(1));
    EXPECT_EQ(page.NormalPreview, Preview(TemplateCopy(0), page.look.NormalFont, "Abcde"));
    // Just after opening, the mouse-over preview shows the sample Anta instead of Abcde.
    EXPECT_EQ(page.MouseOverPreview, Preview(TemplateCopy(1), page.look.OverFont, "Anta"));
    // The rebuild clears the flag, so a later rebuild picks rows as usual.
    EXPECT_FALSE(page.SelectProjectPictures);

    page.OnMouseOverPickerClicked();
    // The next click redraws the preview with the usual sample Abcde.
    EXPECT_EQ(page.MouseOverPreview, Preview(TemplateCopy(1), page.look.OverFont, "Abcde"));
  }
  // Neither pass shows a message.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ButtonPageHandlersTest, OnlyTheFirstTwoRowsAreSearchedForTheProjectPictures) {
  AddTemplate("a.png", 60, 20);
  AddTemplate("b.png", 60, 20);
  // slikab.png is row 2, outside the first two rows searched, so the mouse-over list keeps the
  // user's row 1.
  AddTemplate("slikab.png", 60, 20);
  EnterButtonPage();
  UserPicksOver(1);
  page.SelectProjectPictures = true;
  page.OnWizardPageChange(Context());
  EXPECT_EQ(page.mouseOverPicker.ItemIndex(), 1);
  EXPECT_EQ(page.look.OverPicture, TemplateCopy(1));
}

TEST_F(ButtonPageHandlersTest, AFolderOfOnlyLargePicturesOffersNothingAndBreaksNothing) {
  AddTemplate("photo.png", 300, 100);
  // Neither template is offered as a button size, though both are scanned.
  AddTemplate("square.png", 200, 200);  // the size held before any is chosen
  EnterButtonPage();
  EXPECT_EQ(page.tables.TemplateCount, 2);
  EXPECT_TRUE(page.tables.sizeList.Empty());
  EXPECT_EQ(page.normalPicker.Count(), 0);
  // An empty list has index -1 and no chosen picture.
  EXPECT_EQ(page.normalPicker.ItemIndex(), -1);
  EXPECT_EQ(page.look.NormalPicture, "");
  // Handlers called with nothing to show leave the preview empty and show no message.
  page.OnSizeChange(Context());
  page.OnNormalPickerClicked();
  EXPECT_TRUE(page.NormalPreview.Empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ButtonPageHandlersTest, AnEmptyFolderWarnsAndLeavesEverythingEmpty) {
  EnterButtonPage();
  ASSERT_EQ(ui.messages.size(), 1u);
  // In these tests only an empty folder shows a message.
  EXPECT_EQ(ui.messages[0].text, "No Pics in Folder");
  EXPECT_TRUE(page.tables.sizeList.Empty());
  EXPECT_EQ(page.normalPicker.Count(), 0);
  EXPECT_EQ(page.mouseOverPicker.Count(), 0);
}

TEST_F(ButtonPageHandlersTest, AFailedPreviewRefreshLeavesThePreviewAsItWas) {
  ThreeTemplates();
  EnterButtonPage();
  const Bitmap before = page.NormalPreview;
  UserPicksNormal(1);
  // With row 0's copy removed, the picture path is still taken, but the preview cannot be redrawn.
  fs::remove(TemplateCopy(0));
  UserPicksNormal(0);
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(0));
  // The preview still shows row 1's picture.
  EXPECT_EQ(page.NormalPreview, Preview(TemplateCopy(1), page.look.NormalFont, "Abcde"));

  // No chosen row: nothing is taken.
  page.normalPicker.SetItemIndex(-1);
  // With index -1 the click handler takes nothing, so the picture stays as it was.
  page.OnNormalPickerClicked();
  EXPECT_EQ(page.look.NormalPicture, TemplateCopy(0));
  // The preview is still row 1's, not the first one kept in before.
  EXPECT_NE(page.NormalPreview, before);
}

TEST_F(ButtonPageHandlersTest, ARowShowsItsPictureCentredInTheRowAndNamesItsTemplate) {
  AddTemplate("a.png", 20, 6, 0x00FF00);
  AddTemplate("b.png", 20, 6, 0x0000FF);
  EnterButtonPage();
  // With 6-pixel templates the picker row height is 10, and each list row is 14 pixels high.
  ASSERT_EQ(page.tables.PickerRowHeight, 10);
  const int rowHeight = page.normalPicker.ItemHeight();
  ASSERT_EQ(rowHeight, 14);

  Bitmap list(16, 2 * rowHeight, 0x123456);
  const Rect row1{0, rowHeight, 12, 2 * rowHeight};
  // The row is only 12 pixels wide, narrower than the 16-pixel list, so the picture is cut at the
  // row's right edge.
  page.OnNormalPickerDrawItem(1, list, row1, 0xFF0000);

  Bitmap expected(16, 2 * rowHeight, 0x123456);
  Canvas canvas(expected);
  canvas.brush.color = 0xFF0000;
  canvas.FillRect(row1);
  const Bitmap picture = ReadPicture(TemplateCopy(1));
  // At (2, top + 2 + (10 - 6) / 2), cut at the row's right edge.
  for (int y = 0; y < 6; ++y) {
    // Only 10 of the 20 columns fit between x = 2 and the edge at 12; rows start at 14 + 2 + 2 =
    // 18.
    for (int x = 0; x < 10; ++x) expected.SetPixel(2 + x, rowHeight + 4 + y, picture.Pixel(x, y));
  }
  EXPECT_EQ(list, expected);
  // Drawing a row also records that row's original template file, here b.png for row 1, for its
  // own list only.
  EXPECT_EQ(page.NormalTemplateFile, folders.ButtonsFolder + "/b.png");
  EXPECT_EQ(page.OverTemplateFile, "");

  page.OnMouseOverPickerDrawItem(0, list, {0, 0, 16, rowHeight}, 0xFFFFFF);
  EXPECT_EQ(page.OverTemplateFile, folders.ButtonsFolder + "/a.png");
  // A row that is not there gets its background only.
  page.OnMouseOverPickerDrawItem(5, list, {0, 0, 16, rowHeight}, 0x000000);
  EXPECT_EQ(list.Pixel(2, 4), 0x000000u);
  EXPECT_EQ(page.OverTemplateFile, folders.ButtonsFolder + "/a.png");
}

TEST_F(ButtonPageHandlersTest, TheFontButtonsRedrawThePreviewsAndMarkTheProjectEvenOnCancel) {
  ThreeTemplates();
  EnterButtonPage();
  const Bitmap before = page.NormalPreview;

  ui.fontChoices.push_back(std::nullopt);
  // A cancelled font dialog still marks the project as changed, but the default font and the
  // preview stay.
  page.OnNormalFontClicked(Context());
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(page.look.NormalFont, Font{});
  EXPECT_EQ(page.NormalPreview, before);

  project.ProjectChanged = false;
  Font red;
  // The test only needs a font that differs from the default.
  red.color = 0x0000FF;
  red.bold = true;
  ui.fontChoices.push_back(red);
  page.OnNormalFontClicked(Context());
  EXPECT_TRUE(project.ProjectChanged);
  EXPECT_EQ(page.look.NormalFont, red);
  EXPECT_EQ(page.NormalPreview, Preview(TemplateCopy(0), red, "Abcde"));

  Font blue;
  blue.color = 0xFF0000;
  ui.fontChoices.push_back(blue);
  // The mouse-over font button changes only the mouse-over font and preview.
  page.OnMouseOverFontClicked(Context());
  EXPECT_EQ(page.look.OverFont, blue);
  EXPECT_EQ(page.MouseOverPreview, Preview(TemplateCopy(0), blue, "Abcde"));
  EXPECT_EQ(page.look.NormalFont, red);
}

TEST_F(ButtonPageHandlersTest, ChangingTheAlignmentRedrawsBothPreviews) {
  ThreeTemplates();
  EnterButtonPage();
  // Index 2 of the alignment choice is Right.
  page.OnAlignChange(2, Context());
  EXPECT_EQ(page.look.align, CaptionAlign::Right);
  EXPECT_EQ(page.NormalPreview, WithCaption(ReadPicture(TemplateCopy(0)), page.look.NormalFont, "Abcde", CaptionAlign::Right));
  EXPECT_EQ(page.MouseOverPreview, WithCaption(ReadPicture(TemplateCopy(0)), page.look.OverFont, "Abcde", CaptionAlign::Right));
  EXPECT_NE(page.NormalPreview, WithCaption(ReadPicture(TemplateCopy(0)), page.look.NormalFont, "Abcde", CaptionAlign::Center));
  EXPECT_TRUE(project.ProjectChanged);

  // An index of -1 leaves the alignment as it was.
  page.OnAlignChange(-1, Context());
  EXPECT_EQ(page.look.align, CaptionAlign::Right);
}

TEST_F(ButtonPageHandlersTest, ThePreviewColourChangesOnlyOnOk) {
  // The shared dialog colour differs from the page colour, to show which one the dialog opens on.
  colorDialog.Color = 0x000000;  // chosen last somewhere else
  ui.colorChoices.push_back(std::nullopt);
  // A cancelled colour dialog keeps the page colour and does not mark the project.
  page.OnPreviewColorClicked(Context());
  EXPECT_THAT(ui.colorStarts, ElementsAre(0xFFFFFFu)) << "the dialog opened on the page colour";
  EXPECT_EQ(page.look.PreviewColor, 0xFFFFFFu);
  EXPECT_FALSE(project.ProjectChanged);

  ui.colorChoices.push_back(0x336699);
  page.OnPreviewColorClicked(Context());
  EXPECT_EQ(page.look.PreviewColor, 0x336699u);
  // An accepted colour is stored both on the page and in the shared dialog state.
  EXPECT_EQ(colorDialog.Color, 0x336699u);
  EXPECT_TRUE(project.ProjectChanged);
}

}  // namespace
}  // namespace glintex
