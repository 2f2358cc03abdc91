// Save As ...: the picture written anywhere, in the format its name's
// extension asks for, or not at all.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "TemplateLibraryFixture.h"
#include "base/AtomicFile.h"

namespace fs = std::filesystem;

namespace glintex::testing {
namespace {

// A name typed into the save dialog and the format the written file must have. nullopt means no
// file may be written.
struct ExtensionCase {
  const char* name;
  std::optional<PictureFormat> format;
};

class SaveAsTest : public TemplateLibraryTest, public ::testing::WithParamInterface<ExtensionCase> {
 protected:
  // The fixture uses the editor page and a 40X12 picture whose pixel (1,1) differs from the rest
  // and whose transparent flag is set. RescanNeeded starts false, so each case shows whether the
  // save sets it.
  SaveAsTest() {
    shell.page = MainPage::Editor;
    editedPicture = Bitmap(40, 12, 0x336699);
    editedPicture.SetPixel(1, 1, 0x000000);
    editedPicture.SetTransparent(true);
    buttons.RescanNeeded = false;
  }
};

// The format is sniffed from the file's bytes, not its name. The extension is matched without
// regard to case: "b.PNG" and "d.JPEG" are accepted.
TEST_P(SaveAsTest, TheExtensionChoosesTheFormat) {
  const ExtensionCase c = GetParam();
  const std::string target = Folder("out") + "/" + c.name;
  ui.saveChoices = {target};
  library().OnSaveAsClicked();

  // The dialog offers the same three filters in every case, with ".jpg" as the default extension.
  EXPECT_EQ(ui.saveFilters.size(), 3u);
  EXPECT_EQ(ui.saveDefaultExtension, ".jpg");
  if (!c.format) {
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(buttons.RescanNeeded);
    return;
  }
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(SniffPictureFormat(ReadWholeFile(target)), c.format);
  const Bitmap written = ReadPicture(target);
  EXPECT_EQ(written.Width(), 40);
  // JPEG is lossy, so pixel-for-pixel equality is checked only for PNG and BMP.
  if (*c.format != PictureFormat::Jpeg) {
    EXPECT_EQ(written, editedPicture);
  }
  if (*c.format == PictureFormat::Png) {
    // The picture's transparent flag is not carried into a written PNG.
    EXPECT_FALSE(written.Transparent());
  }
  // A JPEG or PNG may have gone into the buttons folder; a BMP is never a template.
  EXPECT_EQ(buttons.RescanNeeded, *c.format != PictureFormat::Bmp);
}

// Only the last extension counts: "h.png.txt" is refused like "f.gif" and the bare "g".
INSTANTIATE_TEST_SUITE_P(Names, SaveAsTest,
                         ::testing::Values(ExtensionCase{"a.png", PictureFormat::Png},
                                           ExtensionCase{"b.PNG", PictureFormat::Png},
                                           ExtensionCase{"c.jpg", PictureFormat::Jpeg},
                                           ExtensionCase{"d.JPEG", PictureFormat::Jpeg},
                                           ExtensionCase{"e.bmp", PictureFormat::Bmp},
                                           ExtensionCase{"f.gif", std::nullopt},
                                           ExtensionCase{"g", std::nullopt},
                                           ExtensionCase{"h.png.txt", std::nullopt}),
                         [](const auto& instance) {
                           // Each character that is not a letter or digit becomes an underscore,
                           // so "a.png" names its test "a_png".
                           std::string name;
                           for (const char c : std::string(instance.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

class SaveAsDialogTest : public TemplateLibraryTest {};

TEST_F(SaveAsDialogTest, OffersPngJpegAndBmpOnlyOnTheEditorPage) {
  shell.page = MainPage::NewButton;
  library().OnSaveAsClicked();  // no dialog: FakeUi would fail on an unexpected one
  EXPECT_TRUE(ui.saveTitles.empty());

  shell.page = MainPage::Editor;
  editedPicture = Bitmap(10, 10);
  // The user cancels the dialog. The filters it offered are still recorded.
  ui.saveChoices = {std::nullopt};
  library().OnSaveAsClicked();
  ASSERT_EQ(ui.saveFilters.size(), 3u);
  EXPECT_EQ(ui.saveFilters[0].description, "PNG Image File");
  EXPECT_EQ(ui.saveFilters[0].pattern, "*.png");
  EXPECT_EQ(ui.saveFilters[1].description, "JPEG Image File");
  EXPECT_EQ(ui.saveFilters[1].pattern, "*.jpg");
  EXPECT_EQ(ui.saveFilters[2].description, "BMP Image File");
  EXPECT_EQ(ui.saveFilters[2].pattern, "*.bmp");
}

}  // namespace
}  // namespace glintex::testing
