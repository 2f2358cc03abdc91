// The place-picture tool: the file it loads into the movable frame, where
// the frame appears, and the stamp the next press leaves on the canvas.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "picture/PictureFile.h"
#include "support/HeaderOnlyBmp.h"
#include "support/TestFolder.h"

namespace glintex {
namespace {

using testing::FirstDifference;

constexpr Color kGreen = 0x00FF00;

// 20 x 10, green in the bottom-left corner and in one more place.
Bitmap StampSource() {
  // Seed 4 gives a pattern different from the plain canvas; (0, 9) is the bottom-left pixel whose
  // colour the stamp leaves out.
  Bitmap b = testing::Pattern(20, 10, 4);
  b.SetPixel(0, 9, kGreen);
  b.SetPixel(10, 5, kGreen);
  return b;
}

class PlacePictureTest : public testing::ToolFixture {
 protected:
  void SetUp() override {
    EnterPlain(100, 25);  // a 450 x 112 canvas at (57, 170) in the panel
    folder.Write("stamp.png", EncodePicture(StampSource(), PictureFormat::Png));
  }

  void Choose(const std::string& name) {
    // Queues the file for the open dialog, which the tool click then consumes.
    ui.openChoices.push_back((folder.path() / name).string());
    editor.OnToolClicked(ToolContext(), Tool::PlacePicture);
  }

  // The plain canvas with the frame's picture stamped as the frame shows it.
  Bitmap Stamped(const Rect& frame) {
    Bitmap stamp;
    // The frame has a 5-pixel border on each side. Worked example: {100, 180, 240, 260} stretches
    // the picture to 130 x 70 and draws it at (100 − 57 + 5, 180 − 170 + 5) = (48, 15) on the
    // canvas.
    EXPECT_TRUE(StretchToSize(StampSource(), frame.Width() - 10, frame.Height() - 10, stamp));
    stamp.SetTransparent(true);
    Bitmap canvas(450, 112);
    Canvas(canvas).Draw(frame.left - 57 + 5, frame.top - 170 + 5, stamp);
    return canvas;
  }

  testing::TestFolder folder;
};

TEST_F(PlacePictureTest, TheChosenPictureWaitsInAFrameCentredInThePanel) {
  // Starts from Pencil so the switch to the place-picture tool shows.
  editor.OnToolClicked(ToolContext(), Tool::Pencil);
  folder.Write("upper.PNG", EncodePicture(StampSource(), PictureFormat::Png));
  Choose("upper.PNG");
  ASSERT_TRUE(ui.errors.empty()) << ui.errors.front();
  EXPECT_TRUE(editor.pictureFrame.visible);
  EXPECT_TRUE(editor.pictureFrame.picture == StampSource());
  EXPECT_EQ(editor.pictureFrame.bounds, (Rect{206, 161, 359, 290}));
  EXPECT_EQ(editor.CurrentTool, Tool::PlacePicture);
  // The tool is PlacePicture, but the button shown is Pointer.
  EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
  EXPECT_EQ(editor.canvasCursor, EditorCursor::Arrow);
  ASSERT_EQ(ui.openFilters.size(), 4u);
  EXPECT_EQ(ui.openFilters[0].description, "All");
  EXPECT_EQ(ui.openFilters[0].pattern, "*.jpg;*.jpeg;*.bmp;*.png");
  EXPECT_EQ(ui.openFilters[3].description, "Png File");

  // A frame larger than the panel is centred at negative offsets.
  editor.pictureFrame.bounds = {0, 0, 600, 500};
  // The frame keeps its 600 x 500 size. Centring in the 565 x 452 panel halves the differences
  // toward zero: (565 − 600) / 2 gives −17 and (452 − 500) / 2 gives −24.
  Choose("stamp.png");
  EXPECT_EQ(editor.pictureFrame.bounds, (Rect{-17, -24, 583, 476}));
}

TEST_F(PlacePictureTest, ThePressStampsThePictureWithoutItsCornerColourAndSelectsThePointer) {
  Choose("stamp.png");
  editor.pictureFrame.bounds = {100, 180, 240, 260};  // moved and resized by the user
  // The stamp lands at the frame's bounds, wherever the press falls.
  Press(300, 5);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Stamped(editor.pictureFrame.bounds)), "");
  // (48, 84) is the stamp's bottom-left pixel, 15 + 69 = 84, which stretches from the green corner
  // and is left transparent; seven columns to the right the source is no longer green.
  EXPECT_EQ(editor.WorkingBitmap.Pixel(48, 84), 0xFFFFFFu) << "green is left out";
  EXPECT_NE(editor.WorkingBitmap.Pixel(55, 84), 0xFFFFFFu);
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
  EXPECT_FALSE(editor.pictureFrame.visible);
  EXPECT_TRUE(editor.DisplayBitmap == editor.WorkingBitmap);
  const int count = editor.history.UndoCount();
  Release(300, 5);
  EXPECT_EQ(editor.history.UndoCount(), count + 1);

  const Bitmap after = editor.WorkingBitmap;
  // The tool is back to Pointer, so this press stamps nothing.
  Press(10, 10);
  Release(10, 10);
  EXPECT_TRUE(editor.WorkingBitmap == after) << "one stamp per picture";
}

TEST_F(PlacePictureTest, APressOnThePanelStampsToo) {
  Choose("stamp.png");
  editor.OnCanvasPanelMouseDown(ToolContext());
  // The panel press also commits, so the canvas matches the committed stamp.
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Committed(Stamped(editor.pictureFrame.bounds))), "");
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
}

TEST_F(PlacePictureTest, AFrameShrunkToItsBorderStampsNothing) {
  Choose("stamp.png");
  // A 10-pixel-wide frame is all border, so the stretched picture is 0 wide and nothing is drawn.
  editor.pictureFrame.bounds = {100, 180, 110, 260};
  Press(10, 10);
  EXPECT_EQ(FirstDifference(editor.WorkingBitmap, Bitmap(450, 112)), "");
  EXPECT_EQ(editor.CurrentTool, Tool::Pointer);
}

TEST_F(PlacePictureTest, CancelOrABadFileChangesNothingButTheButtonShown) {
  folder.Write("junk.png", "not a picture");
  folder.Write("huge.bmp", testing::HeaderOnlyBmp(5000, 5000));
  struct Case {
    std::optional<std::string> file;
    const char* error;
  };
  const Case cases[] = {{std::nullopt, ""},
                        {"missing.png", "missing.png"},
                        {"junk.png", "junk.png"},
                        {"huge.bmp", "too large to edit: 5000 x 5000 pixels"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("Cancel"));
    // Each case starts from Pencil so an unchanged tool can be checked.
    editor.OnToolClicked(ToolContext(), Tool::Pencil);
    ui.errors.clear();
    // nullopt is Cancel in the open dialog.
    ui.openChoices.push_back(c.file ? std::optional((folder.path() / *c.file).string())
                                    : std::nullopt);
    editor.OnToolClicked(ToolContext(), Tool::PlacePicture);
    // Cancel, a missing file, an unreadable file and an oversized picture all keep Pencil, hide
    // the frame and leave it empty.
    EXPECT_EQ(editor.CurrentTool, Tool::Pencil);
    EXPECT_EQ(editor.toolButtonDown, Tool::Pointer);
    EXPECT_FALSE(editor.pictureFrame.visible);
      EXPECT_TRUE(editor.pictureFrame.picture.Empty());
    if (*c.error == '\0') {
      EXPECT_TRUE(ui.errors.empty());
    } else {
      ASSERT_EQ(ui.errors.size(), 1u);
      EXPECT_NE(ui.errors[0].find(c.error), std::string::npos) << ui.errors[0];
    }
  }
}

TEST_F(PlacePictureTest, AnotherExtensionShowsTheFrameWithThePictureItHad) {
  Choose("stamp.png");
  // notes.txt was never written; the extension alone makes the tool reshow the frame with its
  // previous picture and report no error.
  Choose("notes.txt");
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_TRUE(editor.pictureFrame.visible);
  EXPECT_TRUE(editor.pictureFrame.picture == StampSource());
  EXPECT_EQ(editor.CurrentTool, Tool::PlacePicture);
}

}  // namespace
}  // namespace glintex
