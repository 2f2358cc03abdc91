// Rendering the bar's pictures into Koda: caption placement, cutting, the
// file names, opaque output and when nothing is rendered at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ButtonPageFixture.h"
#include "nav/ExportFiles.h"
#include "nav/ButtonRenderer.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::ButtonPageTest;

// Fixture whose renders go into RenderedPicturesFolder, with two 60 x 24 templates of different
// colours and a blue over font, so normal and over pictures can be told apart.
class RenderButtonsTest : public ButtonPageTest {
 protected:
  // htmlFileLocation points at an existing folder, which lets rendering go ahead outside full-page
  // mode (see the case table further down); an empty or missing location would skip it.
  RenderButtonsTest() {
    htmlFileLocation = root.path().string();
    normalTemplate = Template(60, 24, 0xE0E0E0);
    overTemplate = Template(60, 24, 0x80C0FF);
    page.look.NormalPicture = folders.TemplateCopiesFolder + "/0.bmp";
    page.look.OverPicture = folders.TemplateCopiesFolder + "/1.bmp";
    WritePicture(page.look.NormalPicture, normalTemplate);
    WritePicture(page.look.OverPicture, overTemplate);
    // The over font differs from the normal one, so each over picture is checked against its own
    // caption colour.
    page.look.OverFont.color = 0x0000FF;
  }
  Bitmap Rendered(const std::string& name) const {
    return ReadPicture(fs::path(folders.RenderedPicturesFolder) / name);
  }
  // The template with `caption` drawn by the canvas at the position the
  // alignment rule gives (separate halvings, truncated).
  static Bitmap Expected(const Bitmap& templ, const Font& font, const std::string& caption,
                         CaptionAlign align) {
    // Works on a copy, so the template the tests compare against keeps its pixels.
    Bitmap b = templ;
    Canvas canvas(b);
    canvas.font = font;
    // A clear brush draws only the glyphs, leaving the template's own pixels between them.
    canvas.brush.style = BrushStyle::Clear;
    const Size t = canvas.TextExtent(caption);
    const int w = b.Width();
    // Each half is truncated on its own: for w = 60 and a text width of 25, centre gives 30 - 12 =
    // 18, not (60 - 25) / 2 = 17; right gives 60 - 25 - 3 = 32; a text wider than w gives a
    // negative x.
    const int x = align == CaptionAlign::Left    ? 3
                  : align == CaptionAlign::Right ? w - t.width - 3
                                                 : w / 2 - t.width / 2;
    // Vertical placement uses the same separate halving: 24 / 2 - t.height / 2.
    canvas.TextOut(x, b.Height() / 2 - t.height / 2, caption);
    return b;
  }
  // Checks rows 1 to height - 2 of column x, so the first and last rows never count; true as soon
  // as one pixel differs.
  static bool ColumnChanged(const Bitmap& a, const Bitmap& b, int x) {
    for (int y = 1; y < a.Height() - 1; ++y) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
    }
    return false;
  }

  Bitmap normalTemplate;
  Bitmap overTemplate;
};

TEST_F(RenderButtonsTest, EveryEntryGetsANormalAndAMouseOverPicture) {
  entries = {{"Home", "http://a", "", ""}, {"Shop", "", "", ""}, {"Kontakt", "", "", ""}};
  page.RenderButtons(Context());

  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(Rendered("normal_" + n + ".png"),
              Expected(normalTemplate, page.look.NormalFont, entries[i].Caption, CaptionAlign::Center))
        << i;
    EXPECT_EQ(Rendered("over_" + n + ".png"),
              Expected(overTemplate, page.look.OverFont, entries[i].Caption, CaptionAlign::Center))
        << i;
  }
  // Guards against a caption that draws nothing, which would make the comparisons above pass on
  // the bare template.
  EXPECT_NE(Rendered("normal_0.png"), normalTemplate);
  // The work picture takes the templates' 60 x 24.
  EXPECT_EQ(page.WorkPictureSize(), (Size{60, 24}));
}

// A sub-entry is numbered by its entry's index, an underscore and its own index, so the second
// entry's first sub-entry gives normal_1_0.png.
TEST_F(RenderButtonsTest, SubEntriesGetPicturesNamedByTheirEntryAndThemselves) {
  entries = {{"Home", "", "", ""}, {"Products", "", "", ""}};
  entries[1].subEntries = {{"Tools", "", "", ""}, {"Parts", "", "", ""}};
  page.RenderButtons(Context());

  const struct {
    const char* number;
    const char* caption;
  } pictures[] = {{"0", "Home"}, {"1", "Products"}, {"1_0", "Tools"}, {"1_1", "Parts"}};
  for (const auto& p : pictures) {
    const std::string n = p.number;
    EXPECT_EQ(Rendered("normal_" + n + ".png"),
              Expected(normalTemplate, page.look.NormalFont, p.caption, CaptionAlign::Center))
        << n;
    EXPECT_EQ(Rendered("over_" + n + ".png"),
              Expected(overTemplate, page.look.OverFont, p.caption, CaptionAlign::Center))
        << n;
  }
  // Two pictures for each of the four buttons, and nothing else.
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.RenderedPicturesFolder), fs::directory_iterator()), 8);
}

// The cases cover even and odd caption widths, each alignment, and a centred caption wider than
// the 60-pixel button, whose x comes out negative.
TEST_F(RenderButtonsTest, CaptionsArePlacedByTheAlignment) {
  const struct {
    CaptionAlign align;
    std::string caption;
  } cases[] = {{CaptionAlign::Center, "Ab"},
               {CaptionAlign::Center, "Abc"},
               {CaptionAlign::Left, "Ab"},
               {CaptionAlign::Right, "Abc"},
               {CaptionAlign::Center, "WWWWWWWWWWWWWWWW"}};
  // Each case re-renders the same single entry, overwriting normal_0.png, so only the latest
  // case's picture is read back.
  entries = {{"", "", "", ""}};
  for (const auto& c : cases) {
    page.look.align = c.align;
    entries[0].Caption = c.caption;
    page.RenderButtons(Context());
    EXPECT_EQ(Rendered("normal_0.png"), Expected(normalTemplate, page.look.NormalFont, c.caption, c.align))
        << c.caption << " align " << AlignIndex(c.align);
  }
}

TEST_F(RenderButtonsTest, ACaptionWiderThanTheButtonIsCutWhereTheAlignmentPutsIt) {
  // Twenty W's are wider than the 60-pixel template under every alignment.
  entries = {{"WWWWWWWWWWWWWWWWWWWW", "", "", ""}};
  const int w = normalTemplate.Width();

  page.look.align = CaptionAlign::Center;  // starts left of the picture: cut on both sides
  page.RenderButtons(Context());
  Bitmap out = Rendered("normal_0.png");
  EXPECT_TRUE(ColumnChanged(out, normalTemplate, 0));
  EXPECT_TRUE(ColumnChanged(out, normalTemplate, w - 1));

  page.look.align = CaptionAlign::Right;  // ends 3 pixels from the right edge: cut on the left
  page.RenderButtons(Context());
  out = Rendered("normal_0.png");
  EXPECT_TRUE(ColumnChanged(out, normalTemplate, 0));
  EXPECT_FALSE(ColumnChanged(out, normalTemplate, w - 1));

  page.look.align = CaptionAlign::Left;  // starts at 3: cut on the right
  page.RenderButtons(Context());
  out = Rendered("normal_0.png");
  EXPECT_FALSE(ColumnChanged(out, normalTemplate, 0));
  // Column 1 is checked as well, because left-aligned text starts at x = 3 and must leave columns
  // 0 to 2 alone.
  EXPECT_FALSE(ColumnChanged(out, normalTemplate, 1));
  EXPECT_TRUE(ColumnChanged(out, normalTemplate, w - 1));
  // A caption that does not fit is cut; the picture never grows past the template.
  EXPECT_EQ(out.Width(), w);
}

// With no caption, both pictures equal their templates byte for byte under every alignment.
TEST_F(RenderButtonsTest, AnEmptyCaptionGivesTheTemplatesThemselves) {
  entries = {{"", "", "", ""}};
  for (const CaptionAlign align : {CaptionAlign::Center, CaptionAlign::Left, CaptionAlign::Right}) {
    page.look.align = align;
    page.RenderButtons(Context());
    EXPECT_EQ(Rendered("normal_0.png"), normalTemplate);
    EXPECT_EQ(Rendered("over_0.png"), overTemplate);
  }
}

TEST_F(RenderButtonsTest, RenderedPicturesAreOpaqueEvenFromATransparentTemplate) {
  Bitmap marked = Template(30, 12, 0x00FF00);
  marked.SetTransparentColor(0x00FF00);
  // The page is entered again after the file is written, so the 30 x 12 template is the one
  // rendered; the width check shows it was used.
  WritePicture(fs::path(folders.ButtonsFolder) / "t.png", marked);
  EnterButtonPage();
  entries = {{"x", "", "", ""}};
  page.RenderButtons(Context());

  const Bitmap out = Rendered("normal_0.png");
  EXPECT_EQ(out.Width(), 30);
  // The template's transparent colour does not carry over into either rendered picture.
  EXPECT_FALSE(out.Transparent());
  EXPECT_FALSE(Rendered("over_0.png").Transparent());
}

// Rendering happens only with entries, and then only when the HTML location exists or the export
// is a full page; an empty or missing location outside full-page mode renders nothing.
TEST_F(RenderButtonsTest, NothingIsRenderedWithoutAnHtmlFolderOutsideAPageExportOrWithoutEntries) {
  const std::string missing = (root.path() / "no such folder").string();
  const struct {
    std::string location;
    bool fullPage;
    bool withEntries;
    bool rendered;
  } cases[] = {
      {missing, false, true, false}, {"", false, true, false},  {missing, true, true, true},
      {"", true, true, true},        {root.path().string(), false, true, true},
      {root.path().string(), true, false, false},
  };
  for (const auto& c : cases) {
    // The folder is emptied before every case, so the existence checks reflect that case alone.
    fs::remove_all(folders.RenderedPicturesFolder);
    fs::create_directories(folders.RenderedPicturesFolder);
    htmlFileLocation = c.location;
    FullPageMode = c.fullPage;
    // Entries are cleared first so that the last case really has none.
    entries.clear();
    if (c.withEntries) entries = {{"A", "", "", ""}};
    page.RenderButtons(Context());
    EXPECT_EQ(fs::exists(fs::path(folders.RenderedPicturesFolder) / "normal_0.png"), c.rendered)
        << "'" << c.location << "' full page " << c.fullPage;
    EXPECT_EQ(fs::exists(fs::path(folders.RenderedPicturesFolder) / "over_0.png"), c.rendered);
  }
}

TEST_F(RenderButtonsTest, OlderRenderedPicturesStayAndTheWorkPictureTakesTheLastSize) {
  // Rendering never clears the folder, so a picture that no entry names stays.
  WritePicture(fs::path(folders.RenderedPicturesFolder) / "normal_5.png", Bitmap(4, 4));
  const Bitmap wide = Template(90, 30, 0x303030);
  // Only the over template is widened, to 90 x 30; the expected work size is this one rather than
  // the normal template's 60 x 24.
  WritePicture(page.look.OverPicture, wide);
  entries = {{"", "", "", ""}};
  page.RenderButtons(Context());
  EXPECT_TRUE(fs::exists(fs::path(folders.RenderedPicturesFolder) / "normal_5.png"));
  EXPECT_EQ(page.WorkPictureSize(), (Size{90, 30}));

  // A skipped rendering leaves the size as it was.
  entries.clear();
  // With no entries nothing is rendered, and the size from the previous run remains.
  page.RenderButtons(Context());
  EXPECT_EQ(page.WorkPictureSize(), (Size{90, 30}));
}

TEST_F(RenderButtonsTest, AMissingTemplateStopsWithAnErrorNamingIt) {
  entries = {{"A", "", "", ""}};
  // An empty template path throws; a path to a file that does not exist throws with the file's
  // name in the message.
  page.look.OverPicture.clear();
  EXPECT_THROW(page.RenderButtons(Context()), std::runtime_error);

  page.look.OverPicture = folders.TemplateCopiesFolder + "/gone.bmp";
  try {
    page.RenderButtons(Context());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("gone.bmp"), std::string::npos) << e.what();
  }
}

// Long enough a bar that the pictures are encoded on two threads where the
// machine has two cores.
std::vector<NavItem> LongBar(int count) {
  // Entries are captioned "Page 0" to "Page N-1", so each picture's expected caption follows from
  // its index.
  std::vector<NavItem> bar;
  for (int i = 0; i < count; ++i) bar.push_back({"Page " + std::to_string(i), "", "", ""});
  return bar;
}

TEST_F(RenderButtonsTest, APictureThatCannotBeWrittenStopsWithAnErrorNamingIt) {
  entries = LongBar(40);
  // A folder with a file in it cannot be replaced by a picture.
  fs::create_directories(fs::path(folders.RenderedPicturesFolder) / "over_17.png" / "inner");
  try {
    page.RenderButtons(Context());
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("over_17.png"), std::string::npos) << e.what();
  }
  // After the failure the blocking folder is still there; the error does not remove it.
  EXPECT_TRUE(fs::is_directory(fs::path(folders.RenderedPicturesFolder) / "over_17.png"));
}

TEST_F(RenderButtonsTest, ALongBarRendersEveryPictureAndNeverChangesAPlacedOne) {
  entries = LongBar(40);
  page.RenderButtons(Context());
  const fs::path placed = root.path() / "placed";
  // PlaceExport copies the rendered pictures into "placed", and they are then checked against a
  // second render with changed captions.
  PlaceExport(folders.RenderedPicturesFolder, placed);

  for (auto& entry : entries) entry.Caption += " again";
  page.RenderButtons(Context());
  for (const int i : {0, 17, 39}) {
    const std::string n = std::to_string(i);
    // The rendered folder holds the new captions while the placed copies keep the first ones, so
    // re-rendering does not write through to pictures already placed.
    EXPECT_EQ(Rendered("over_" + n + ".png"),
              Expected(overTemplate, page.look.OverFont, "Page " + n + " again", CaptionAlign::Center))
        << i;
    EXPECT_EQ(ReadPicture(placed / ("over_" + n + ".png")),
              Expected(overTemplate, page.look.OverFont, "Page " + n, CaptionAlign::Center))
        << i;
  }
  const fs::path renderedPicturesFolder = folders.RenderedPicturesFolder;
  // All 40 normal pictures are present, not just the sampled ones.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(fs::exists(renderedPicturesFolder / ("normal_" + std::to_string(i) + ".png")));
}

}  // namespace
}  // namespace glintex
