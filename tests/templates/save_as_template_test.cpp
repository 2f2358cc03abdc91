// Save as Template: the file's name and transparent colour, its entry into
// the tables, the size list and the pickers, the second copy while a project
// is open, and folders that cannot take the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <regex>

#include "TemplateLibraryFixture.h"
#include "generator/ButtonDesign.h"
#include "generator/Gradient.h"
#include "fakes/ScriptedRandomSource.h"

namespace fs = std::filesystem;

namespace glintex::testing {
namespace {

// The default folder gets two 60X20 templates and one 88X31 template, scanned and shown on the
// Button page. The fixture also sets a 60X20 generator picture and an 88X31 edited picture. The
// unsaved-changes flag starts set, so each test can see whether a save clears it.
class SaveAsTemplateTest : public TemplateLibraryTest {
 protected:
  SaveAsTemplateTest() {
    AddTemplate(folders.DefaultButtonsFolder, "a.png", 60, 20, 0x2040C0);
    AddTemplate(folders.DefaultButtonsFolder, "b.png", 60, 20, 0x30A050);
    AddTemplate(folders.DefaultButtonsFolder, "c.png", 88, 31);
    Scan();
    EnterButtonPage();
    generatorPicture = Bitmap(60, 20, 0xF0F0F0);
    editedPicture = Bitmap(88, 31, 0x808080);
    project.ButtonChanged = true;
  }
};

// A picture whose corner differs from its pixel (1,1).
Bitmap FramedPicture() {
  Bitmap picture(60, 20, 0xFFFFFF);
  picture.SetPixel(0, 0, 0x0000FF);
  picture.SetPixel(1, 1, 0xC08000);
  return picture;
}

// From the generator page the picture goes into the current buttons folder under a drawn name. The
// name is eight characters, an underscore and three characters, each a digit or a letter from A to
// Y, then ".png".
TEST_F(SaveAsTemplateTest, GeneratorPageWritesARandomlyNamedTemplate) {
  shell.page = MainPage::NewButton;
  ASSERT_TRUE(library().SaveAsTemplate());
  std::vector<std::string> fresh;
  for (const std::string& f : PngFiles(folders.DefaultButtonsFolder)) {
    // Any file other than the fixture's three is the new template.
    if (f != "a.png" && f != "b.png" && f != "c.png") fresh.push_back(f);
  }
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_TRUE(std::regex_match(fresh[0], std::regex("[0-9A-Y]{8}_[0-9A-Y]{3}\\.png"))) << fresh[0];
  EXPECT_EQ(ReadPicture(folders.DefaultButtonsFolder + "/" + fresh[0]), generatorPicture);
  // A successful save clears the unsaved-changes flag.
  EXPECT_FALSE(project.ButtonChanged);
}

// Names are drawn until one is free. A stem counts as taken when it exists as a ".png" template
// and also when it exists as a bare file without extension.
TEST_F(SaveAsTemplateTest, TakenNamesAreDrawnAgain) {
  // The first stem names a template, the second a file without extension.
  AddTemplate(folders.DefaultButtonsFolder, "AAAAAAAA_AAA.png", 10, 10);
  WritePicture(folders.DefaultButtonsFolder + "/BBBBBBBB_BBB.bmp", Bitmap(2, 2));
  fs::rename(folders.DefaultButtonsFolder + "/BBBBBBBB_BBB.bmp",
             folders.DefaultButtonsFolder + "/BBBBBBBB_BBB");
  // The draws for the three stems are joined in order, so the saver rejects the first two names
  // before it accepts the third.
  std::vector<std::uint32_t> draws;
  for (const char* name : {"AAAAAAAA_AAA", "BBBBBBBB_BBB", "C7D9E0FY_X12"}) {
    const auto d = DrawsFor(name);
    draws.insert(draws.end(), d.begin(), d.end());
  }
  auto scripted = std::make_unique<ScriptedRandomSource>(draws);
  // A reference is kept before ownership moves into the fixture, so exhaustion can still be
  // checked after the save.
  ScriptedRandomSource& source = *scripted;
  random = std::move(scripted);
  shell.page = MainPage::NewButton;

  ASSERT_TRUE(library().SaveAsTemplate());
  // All scripted draws were used, so the saver went through all three names.
  EXPECT_TRUE(source.exhausted());
  EXPECT_TRUE(fs::exists(folders.DefaultButtonsFolder + "/C7D9E0FY_X12.png"));
  // The template already named AAAAAAAA_AAA.png keeps its 10-pixel width, so it was not
  // overwritten.
  EXPECT_EQ(ReadPictureSize(folders.DefaultButtonsFolder + "/AAAAAAAA_AAA.png").width, 10);
}

TEST_F(SaveAsTemplateTest, EditorPicturesTakePixelOneOneAsTransparentColourAndKeepNoDesign) {
  shell.page = MainPage::Editor;
  editedPicture = FramedPicture();
  ASSERT_TRUE(library().SaveAsTemplate());
  // The new template is the table's last row, at index TemplateCount - 1.
  const std::string path = buttons.tables.templateTable.Row(buttons.tables.TemplateCount - 1).Path;
  const Bitmap written = ReadPicture(path);
  EXPECT_EQ(written, FramedPicture());
  ASSERT_TRUE(written.HasFixedTransparentColor());
  EXPECT_EQ(written.TransparentColor(), 0xC08000u);
  // Pixel (0,0) differs from the transparent colour, so that colour came from pixel (1,1), not
  // from the corner.
  EXPECT_NE(written.Pixel(0, 0), written.TransparentColor());
  EXPECT_EQ(ReadButtonDesignFile(path), std::nullopt);  // it may have been drawn on
}

// For generator pictures the transparent colour follows the design, not pixel (1,1). Rounded
// corners give the background colour. Square corners give no transparent colour, even though the
// border colour sits at (1,1).
TEST_F(SaveAsTemplateTest, GeneratorTemplatesKeepTheirDesignAndTheBackgroundOutsideTheCorners) {
  shell.page = MainPage::NewButton;
  const struct {
    int cornerX;
    int cornerY;
    std::optional<Color> transparent;
  } cases[] = {
      {8, 2, 0xFFFFFF},     // rounded: the background outside the corners
      {0, 0, std::nullopt},  // square: no pixel is background, not the border either
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cornerX);
    generatorDesign.width = 60;
    generatorDesign.height = 20;
    generatorDesign.borderWidth = 1;  // the border colour sits at pixel (1, 1) of a square
    generatorDesign.cornerX = c.cornerX;
    generatorDesign.cornerY = c.cornerY;
    generatorDesign.styleIndex = 0;
    Gradient gradient;
    generatorPicture = PaintButton(generatorDesign, gradient);
    ASSERT_TRUE(library().SaveAsTemplate());
    const std::string path = buttons.tables.templateTable.Row(buttons.tables.TemplateCount - 1).Path;
    const Bitmap written = ReadPicture(path);
    EXPECT_EQ(written, generatorPicture);
    EXPECT_EQ(written.HasFixedTransparentColor() ? std::optional<Color>(written.TransparentColor())
                                                 : std::nullopt,
              c.transparent);
    // A generator template's design is stored with it and reads back equal. Editor templates store
    // none.
    EXPECT_EQ(ReadButtonDesignFile(path), generatorDesign);
  }
}

// A 1X5 picture has no pixel (1,1), so no transparent colour is set. Row 3 is the one added after
// the fixture's three.
TEST_F(SaveAsTemplateTest, APictureWithoutPixelOneOneStaysOpaque) {
  shell.page = MainPage::Editor;
  editedPicture = Bitmap(1, 5, 0xFFFFFF);
  ASSERT_TRUE(library().SaveAsTemplate());
  const Bitmap written = ReadPicture(buttons.tables.templateTable.Row(3).Path);
  EXPECT_FALSE(written.Transparent());
}

TEST_F(SaveAsTemplateTest, NewTemplateJoinsTablesAndPickersChosenAndNamedInTheStatusBar) {
  ChooseSize("60X20");
  buttons.normalPicker.SetItemIndex(1);
  // Rows are chosen by hand first, so the test shows that the save overrides them.
  buttons.OnNormalPickerClicked();  // the user's rows: 1 normal, 0 mouse-over
  shell.page = MainPage::NewButton;

  ASSERT_TRUE(library().SaveAsTemplate());
  const TemplateTables& tables = buttons.tables;
  EXPECT_EQ(tables.TemplateCount, 4);
  const TemplateRow& row = tables.templateTable.Row(3);
  EXPECT_EQ(row.Width, "60");
  EXPECT_EQ(row.Height, "20");
  // The pickers' copy is named by its row index: row 3 becomes "3.bmp" in the template copies
  // folder.
  EXPECT_EQ(row.BmpPath, folders.TemplateCopiesFolder + "/3.bmp");
  EXPECT_EQ(ReadPicture(row.BmpPath), generatorPicture);
  // The two 60X20 fixture templates plus the new one make three items, so the new template is item
  // 2.
  EXPECT_EQ(buttons.normalPicker.Count(), 3);  // offered at once, without a rescan
  EXPECT_EQ(buttons.normalPicker.Items()[2], row.BmpPath);
  // The new template is chosen in both lists, and the status bar says where it went.
  EXPECT_EQ(buttons.normalPicker.ItemIndex(), 2);
  EXPECT_EQ(buttons.mouseOverPicker.ItemIndex(), 2);
  EXPECT_EQ(buttons.look.NormalPicture, row.BmpPath);
  EXPECT_EQ(buttons.tables.sizeList.Text(), "60X20");
  const std::string name = fs::path(row.Path).filename().string();
  EXPECT_EQ(statusPanel3, "Saved template " + name + " in " + folders.DefaultButtonsFolder);

  // From the editor page too.
  shell.page = MainPage::Editor;
  editedPicture = Bitmap(60, 20, 0x123456);
  // A second 60X20 save, this time from the editor, makes four items with index 3 chosen in both
  // pickers.
  ASSERT_TRUE(library().SaveAsTemplate());
  EXPECT_EQ(buttons.normalPicker.Count(), 4);
  EXPECT_EQ(buttons.normalPicker.ItemIndex(), 3);
  EXPECT_EQ(buttons.mouseOverPicker.ItemIndex(), 3);

  // A template of another size than the lists show is named, not chosen.
  editedPicture = Bitmap(30, 10, 0x654321);
  // A 30X10 picture is not the shown size 60X20. It becomes row 5 and is named in the status bar,
  // but neither picker moves to it.
  ASSERT_TRUE(library().SaveAsTemplate());
  const std::string other = buttons.tables.templateTable.Row(5).Path;
  EXPECT_EQ(buttons.tables.templateTable.Row(5).Width, "30");
  EXPECT_NE(buttons.look.NormalPicture, buttons.tables.templateTable.Row(5).BmpPath);
  EXPECT_EQ(statusPanel3, "Saved template " + fs::path(other).filename().string() + " in " +
                              folders.DefaultButtonsFolder);
}

// A template size and whether the size list should offer it.
struct SizeCase {
  int width;
  int height;
  bool offered;
};

class TemplateSizeTest : public SaveAsTemplateTest,
                         public ::testing::WithParamInterface<SizeCase> {};

// The template is made in a separate folder and added straight to the lists. The bound is
// inclusive: 200 wide and 150 high at most.
TEST_P(TemplateSizeTest, OnlySizesUpTo200By150JoinTheSizeList) {
  const SizeCase c = GetParam();
  const std::string path = AddTemplate(Folder("made"), "t.png", c.width, c.height);
  ChooseSize("88X31");
  // With a rescan pending, adding resets the size list to its first entry instead of keeping
  // 88X31, and clears both flags.
  buttons.RescanNeeded = true;
  library().AddTemplateToLists(path);
  // A pending rescan gives way to the first size; both flags are done with.
  EXPECT_EQ(buttons.tables.sizeList.ItemIndex(), 0);
  EXPECT_FALSE(buttons.RescanNeeded);
  EXPECT_FALSE(buttons.RefilterNeeded);
  // Row 3 is the first free row after the fixture's three templates.
  const TemplateRow& row = buttons.tables.templateTable.Row(3);
  EXPECT_EQ(row.Path, path);
  EXPECT_EQ(row.Width, std::to_string(c.width));
  EXPECT_EQ(buttons.tables.TemplateCount, 4);
  const auto& sizes = buttons.tables.sizeList.Items();
  const bool listed =
      std::find(sizes.begin(), sizes.end(),
                std::to_string(c.width) + "X" + std::to_string(c.height)) != sizes.end();
  EXPECT_EQ(listed, c.offered);
}

// The cases pin the bound on each side. 200X150 is offered, while one more pixel in either
// direction, or the far wider 250X40, is not.
INSTANTIATE_TEST_SUITE_P(Sizes, TemplateSizeTest,
                         ::testing::Values(SizeCase{250, 40, false}, SizeCase{200, 150, true},
                                           SizeCase{201, 150, false}, SizeCase{200, 151, false}),
                         [](const auto& instance) {
                           // Gives the tests names such as "200x150".
                           return std::to_string(instance.param.width) + "x" +
                                  std::to_string(instance.param.height);
                         });

// With the project folder current, each save writes one file there and a second file of the same
// name into the remembered folder. This is checked from both the generator and the editor page.
TEST_F(SaveAsTemplateTest, WhileAProjectIsOpenASecondCopyGoesToTheRememberedFolder) {
  // The project folder stands in as the buttons folder; the user's folder is remembered.
  const std::string remembered = folders.DefaultButtonsFolder;
  folders.RememberedButtonsFolder = remembered;
  folders.ButtonsFolder = folders.ProjectFolder;
  for (const MainPage page : {MainPage::NewButton, MainPage::Editor}) {
    SCOPED_TRACE(static_cast<int>(page));
    shell.page = page;
    ASSERT_TRUE(library().SaveAsTemplate());
    const std::vector<std::string> inProject = PngFiles(folders.ProjectFolder);
    ASSERT_FALSE(inProject.empty());
    const std::string name = inProject.back();
    const std::string copy = remembered + "/" + name;
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(ReadPicture(copy), ReadPicture(folders.ProjectFolder + "/" + name));
    // Removing the project copy leaves the project folder empty for the next pass, so its one file
    // is that pass's template.
    fs::remove(folders.ProjectFolder + "/" + name);
  }
  // The three fixture templates plus one copy from each of the two pages make five.
  EXPECT_EQ(PngFiles(remembered).size(), 5u);
}

// A failing second copy makes the save return false. It warns with the folder in quotes and the
// system's error text, keeps the first copy and leaves the change unsaved.
TEST_F(SaveAsTemplateTest, ASecondCopyThatCannotBeWrittenIsNamedAndTheChangeStaysUnsaved) {
  const std::string gone = root.path().string() + "/gone";
  folders.RememberedButtonsFolder = gone;
  folders.ButtonsFolder = folders.ProjectFolder;
  shell.page = MainPage::NewButton;
  project.ButtonChanged = true;
  EXPECT_FALSE(library().SaveAsTemplate());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
  EXPECT_NE(ui.messages[0].text.find("\"" + gone + "\""), std::string::npos) << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find("No such file or directory"), std::string::npos)
      << ui.messages[0].text;
  EXPECT_EQ(PngFiles(folders.ProjectFolder).size(), 1u);  // the first copy is kept
  EXPECT_TRUE(project.ButtonChanged);
}

TEST_F(SaveAsTemplateTest, ARememberedFolderThatIsCurrentGetsOneCopy) {
  // The remembered folder differs from the current one only by a trailing slash. It counts as the
  // same folder, so the folder goes from three files to four and no warning appears.
  folders.RememberedButtonsFolder = folders.DefaultButtonsFolder + "/";
  shell.page = MainPage::NewButton;
  ASSERT_TRUE(library().SaveAsTemplate());
  EXPECT_EQ(PngFiles(folders.DefaultButtonsFolder).size(), 4u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SaveAsTemplateTest, OtherPagesWriteNothing) {
  shell.page = MainPage::Navigation;
  // The navigation page has no picture to write. The save still reports success and clears the
  // unsaved-changes flag.
  ASSERT_TRUE(library().SaveAsTemplate());
  EXPECT_EQ(PngFiles(folders.DefaultButtonsFolder).size(), 3u);
  EXPECT_EQ(buttons.tables.TemplateCount, 3);
  EXPECT_FALSE(project.ButtonChanged);
}

// A folder that cannot take the file: the user is told which, the lists stay
// as they were, the picture and the unsaved-changes flag stay.
void ExpectRefused(const FakeUi& ui, const ButtonPage& buttons, const ProjectState& project,
                   const std::string& folder) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
  EXPECT_NE(ui.messages[0].text.find("\"" + folder + "\""), std::string::npos)
      << ui.messages[0].text;
  EXPECT_EQ(buttons.tables.TemplateCount, 3);
  // Row 3, past the three fixture rows, reads back with an empty path, so no row was added.
  EXPECT_EQ(buttons.tables.templateTable.Row(3).Path, "");
  EXPECT_EQ(buttons.tables.sizeList.Items(), (std::vector<std::string>{"60X20", "88X31"}));
  EXPECT_TRUE(project.ButtonChanged);
}

// The missing folder is not created, and the edited picture is left as it was.
TEST_F(SaveAsTemplateTest, AMissingFolderIsNamedAndNothingIsListed) {
  const std::string missing = root.path().string() + "/gone";
  folders.ButtonsFolder = missing;
  shell.page = MainPage::Editor;
  editedPicture = Bitmap(140, 40, 0x808080);
  EXPECT_FALSE(library().SaveAsTemplate());
  ExpectRefused(ui, buttons, project, missing);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(editedPicture, Bitmap(140, 40, 0x808080));
}

TEST_F(SaveAsTemplateTest, AReadOnlyFolderIsNamedAndNothingIsListed) {
  const std::string locked = Folder("locked");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // The test is skipped when the process can still write into the folder, as a superuser can,
  // because the refusal would then never happen.
  if (::access(locked.c_str(), W_OK) == 0)
    GTEST_SKIP() << "this user writes into read-only folders";
  folders.ButtonsFolder = locked;
  shell.page = MainPage::NewButton;
  generatorPicture = Bitmap(140, 40, 0x808080);
  EXPECT_FALSE(library().SaveAsTemplate());
  ExpectRefused(ui, buttons, project, locked);
  EXPECT_TRUE(PngFiles(locked).empty());
}

// Here the current folder is writable, so the template is saved and listed as row 4. The missing
// remembered folder still makes the save return false and keeps the change unsaved.
TEST_F(SaveAsTemplateTest, AMissingRememberedFolderIsNamedButTheTemplateStaysListed) {
  const std::string missing = root.path().string() + "/gone";
  folders.RememberedButtonsFolder = missing;
  shell.page = MainPage::NewButton;
  EXPECT_FALSE(library().SaveAsTemplate());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(missing), std::string::npos);
  EXPECT_EQ(buttons.tables.TemplateCount, 4);
  EXPECT_TRUE(project.ButtonChanged);
}

}  // namespace
}  // namespace glintex::testing
