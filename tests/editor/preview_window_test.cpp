// The Preview window and the full-screen view: centring, staying on top,
// and the darkened grey backdrop.
#include <gtest/gtest.h>

#include "editor/PicturePreview.h"
#include "editor/ScreenDarkening.h"
#include "fakes/FakeUi.h"

namespace glintex {
namespace {

// Grey is the mean of the three channels, cut down to a whole number: red 255 gives 85, and (10,
// 20, 31) gives 61 / 3, which becomes 20. Darkening then keeps a grey of 1 at 1 rather than 0.
TEST(ScreenDarkening, GreyThenDarkKeepsAboutASixthOfTheBrightness) {
  struct Case {
    Color desktop;
    int grey, dark;
  };
  for (const Case c : {Case{0xFFFFFF, 255, 40}, Case{MakeColor(255, 0, 0), 85, 14},
                       Case{0x000000, 0, 0}, Case{MakeColor(10, 20, 31), 20, 4},
                       Case{MakeColor(1, 1, 2), 1, 1}}) {
    Bitmap b(3, 2, c.desktop);
    MakeGray(b);
    EXPECT_EQ(b.Pixel(2, 1), MakeColor(c.grey, c.grey, c.grey)) << std::hex << c.desktop;
    DarkenBitmap(b, FullScreenPreview::kDarkenAmount);
    EXPECT_EQ(b.Pixel(0, 0), MakeColor(c.dark, c.dark, c.dark)) << std::hex << c.desktop;
  }
  Bitmap b(1, 1, MakeColor(100, 200, 255));
  // An amount of 0 leaves the pixel as it was, and 255 turns it black.
  DarkenBitmap(b, 0);
  EXPECT_EQ(b.Pixel(0, 0), MakeColor(100, 200, 255));
  DarkenBitmap(b, 255);
  EXPECT_EQ(b.Pixel(0, 0), 0x000000u);
  // ClampByte holds values to the range 0 to 255.
  EXPECT_EQ(ClampByte(-5), 0);
  EXPECT_EQ(ClampByte(300), 255);
  EXPECT_EQ(ClampByte(77), 77);
}

class PreviewTest : public ::testing::Test {
 protected:
  // OpenPreview and the handlers write back through this context into visible, color and wanted.
  // The last value, 0x00AA00, is the canvas panel's colour.
  PreviewContext Context() {
    return {ui, picture, visible, color, wanted, 0x00AA00};
  }
  testing::FakeUi ui;
  Bitmap picture = Bitmap(100, 25, 0x0000FF);
  bool visible = false;
  Color color = 0xFFFFFF;
  bool wanted = false;
  PicturePreview picturePreview;
};

TEST_F(PreviewTest, PictureIsCentredInThePanelEvenWhenLarger) {
  // In the 248 by 196 panel the picture sits at ((248 - 100) / 2, (196 - 25) / 2), which is (74,
  // 85). The 300 by 250 picture gives (-26, -27), and a 101 by 50 panel gives (0, 12).
  EXPECT_EQ(picturePreview.PicturePos(picture), (Point{74, 85}));  // 248 x 196 panel
  const Bitmap large(300, 250);
  const Point at = picturePreview.PicturePos(large);
  EXPECT_EQ(at, (Point{-26, -27}));
  EXPECT_EQ(at.x + 150, 124) << "the middles meet";
  picturePreview.OnResize({101, 50});
  EXPECT_EQ(picturePreview.PicturePos(picture), (Point{0, 12}));
}

TEST_F(PreviewTest, PreviewButtonShowsItAndTheCloseBoxForgetsIt) {
  OpenPreview(Context());
  EXPECT_TRUE(wanted);
  EXPECT_TRUE(visible);
  EXPECT_EQ(color, 0x00AA00u) << "the canvas panel's colour";
  color = 0x123456;
  // Activating the preview sets the colour back to the canvas panel's colour.
  picturePreview.OnActivate(Context());
  EXPECT_EQ(color, 0x00AA00u);
  picturePreview.OnClose(Context());
  EXPECT_FALSE(wanted);
  EXPECT_FALSE(visible);
}

TEST_F(PreviewTest, FullScreenViewLeavesThePreviewOnTopWhateverItsBoxSays) {
  ASSERT_TRUE(picturePreview.stayOnTopChecked && picturePreview.StayOnTop);
  picturePreview.OnStayOnTopClicked();
  EXPECT_FALSE(picturePreview.StayOnTop);
  picturePreview.OnStayOnTopClicked();
  EXPECT_TRUE(picturePreview.StayOnTop);
  // The third click leaves the box unchecked before the full-screen view opens.
  picturePreview.OnStayOnTopClicked();

  ui.screen = Bitmap(640, 480, 0xFFFFFF);
  picturePreview.OnFullScreenClicked(Context(), {640, 480});
  EXPECT_FALSE(picturePreview.StayOnTop);
  const FullScreenPreview& view = picturePreview.fullScreenPreview;
  EXPECT_TRUE(view.visible);
  EXPECT_EQ(ui.processEventsCalls, 1);
  ASSERT_EQ(view.backdrop.Width(), 640);
  // The white screen, greyed and then darkened, becomes grey 40.
  EXPECT_EQ(view.backdrop.Pixel(320, 240), MakeColor(40, 40, 40));
  EXPECT_TRUE(view.buttonPicture == picture);
  // The button picture is centred on the screen: (640 - 100) / 2 is 270, and (480 - 25) / 2 is
  // 227.
  EXPECT_EQ(view.buttonPicturePos, (Point{270, 227}));
  EXPECT_EQ(view.closeButtonLeft, 640 - 65);

  // Closing the view turns StayOnTop back on even though the box stays unchecked.
  picturePreview.OnFullScreenViewClicked();
  EXPECT_FALSE(view.visible);
  EXPECT_TRUE(view.backdrop.Empty()) << "the copy is let go";
  EXPECT_TRUE(picturePreview.StayOnTop);
  EXPECT_FALSE(picturePreview.stayOnTopChecked);
}

TEST_F(PreviewTest, NoCopyOfTheScreenGivesAPlainDarkBackdropOfTheScreensSize) {
  ui.screen = Bitmap();
  picturePreview.OnFullScreenClicked(Context(), {320, 200});
  const Bitmap& backdrop = picturePreview.fullScreenPreview.backdrop;
  ASSERT_EQ(backdrop.Width(), 320);
  ASSERT_EQ(backdrop.Height(), 200);
  EXPECT_TRUE(backdrop == Bitmap(320, 200, MakeColor(40, 40, 40)));
  // Centring on the screen's size: (320 - 100) / 2 is 110, and (200 - 25) / 2 is 87.
  EXPECT_EQ(picturePreview.fullScreenPreview.buttonPicturePos, (Point{110, 87}));
}

}  // namespace
}  // namespace glintex
