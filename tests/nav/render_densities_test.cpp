// The modern export's pictures at 2x and 3x: generator templates painted
// again from their design with exact transparent corners, other templates
// taken from NAME@2x.png or enlarged pixel for pixel, captions drawn at the
// density, and the same bytes every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ButtonPageFixture.h"
#include "base/AtomicFile.h"
#include "generator/ButtonDesign.h"
#include "generator/Gradient.h"
#include "nav/TemplateAtDensity.h"
#include "picture/Canvas.h"
#include "support/RgbaPng.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;
using testing::ButtonPageTest;

PaintButtonSettings Design(Color begin) {
  PaintButtonSettings s;
  s.width = 60;
  s.height = 20;
  s.background = 0xFFFFFF;
  s.begin = begin;
  s.end = MakeColor(40, 60, 120);
  s.styleIndex = 0;
  s.borderWidth = 1;
  s.borderColor = MakeColor(200, 30, 30);
  s.cornerX = 8;
  s.cornerY = 2;
  return s;
}

// The bounding box of the pixels where `a` and `b` differ.
Rect Differences(const Bitmap& a, const Bitmap& b) {
  Rect r{a.Width(), a.Height(), -1, -1};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
      r.left = std::min(r.left, x);
      r.top = std::min(r.top, y);
      r.right = std::max(r.right, x + 1);
      r.bottom = std::max(r.bottom, y + 1);
    }
  }
  return r;
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class RenderDensitiesTest : public ButtonPageTest {
 protected:
  RenderDensitiesTest() { htmlFileLocation = root.path().string(); }

  void AddDesignedTemplate(const std::string& name, const PaintButtonSettings& design) {
    Gradient gradient;
    WriteFileAtomically(fs::path(folders.ButtonsFolder) / name,
                        EncodeButtonTemplate(PaintButton(design, gradient), design));
  }
  void Render(std::vector<int> densities, ExportMarkup markup = ExportMarkup::Modern) {
    EnterButtonPage();
    ButtonPageContext context = Context();
    context.markup = markup;
    context.densities = std::move(densities);
    page.RenderButtons(context);
  }
  Bitmap Rendered(const std::string& name) const {
    return ReadPicture(fs::path(folders.RenderedPicturesFolder) / name);
  }
  bool RenderedExists(const std::string& name) const {
    return fs::exists(fs::path(folders.RenderedPicturesFolder) / name);
  }
};

TEST_F(RenderDensitiesTest, GeneratorTemplatesArePaintedAgainWithSmoothCornersAndWholeBorder) {
  // A flat white face, the colour of the background outside the corners,
  // with and without the anti-alias pass.
  for (const bool antialias : {false, true}) {
    PaintButtonSettings design = Design(0xFFFFFF);
    design.end = 0xFFFFFF;
    design.antialias = antialias;
    AddDesignedTemplate("a.png", design);
    entries = {{"Home", "http://a", "", ""}};
    Render({1, 2, 3});

    for (const int d : {1, 2, 3}) {
      SCOPED_TRACE("density " + std::to_string(d) + (antialias ? ", anti-aliased" : ""));
      const std::string suffix = d == 1 ? ".png" : "@" + std::to_string(d) + "x.png";
      for (const std::string stem : {"normal_0", "over_0"}) {
        const testing::RgbaPng p =
            testing::ReadRgbaFile(fs::path(folders.RenderedPicturesFolder) / (stem + suffix));
        ASSERT_EQ(p.width, 60 * d);
        ASSERT_EQ(p.height, 20 * d);
        // Outside the corners: transparent; on the curve: partly covered.
        // The border across the middle row and the white face inside:
        // opaque, though the face shares the background's colour.
        EXPECT_EQ(p.Alpha(0, 0), 0);
        EXPECT_EQ(p.Alpha(p.width - 1, p.height - 1), 0);
        const int mid = p.height / 2;
        EXPECT_EQ(p.Alpha(0, mid), 255);
        EXPECT_EQ(p.Alpha(p.width / 2, 2 * d), 255);
        if (!antialias) {
          EXPECT_EQ(p.At(p.width / 2, 2 * d)[0], 255);
          const std::uint8_t* border = p.At(0, mid);
          EXPECT_EQ(MakeColor(border[0], border[1], border[2]), design.borderColor);
        }
        int partly = 0;
        for (int y = 0; y < p.height; ++y) {
          for (int x = 0; x < p.width; ++x) partly += p.Alpha(x, y) > 0 && p.Alpha(x, y) < 255;
        }
        EXPECT_GE(partly, 4 * d) << "smooth corners have partly covered pixels";
      }
    }
  }
}

TEST_F(RenderDensitiesTest, CaptionsAreDrawnAtTheDensityWithTheSameAlignment) {
  const PaintButtonSettings design = Design(MakeColor(230, 230, 250));
  AddDesignedTemplate("a.png", design);
  entries = {{"Home", "", "", ""}};
  page.look.NormalFont.height = -12;
  page.look.align = CaptionAlign::Left;
  Render({1, 2});

  Gradient gradient;
  PaintButtonScratch scratch;
  const Rect at1 = Differences(Rendered("normal_0.png"), PaintButtonAt(design, 1, gradient, scratch));
  const Bitmap painted2 = PaintButtonAt(design, 2, gradient, scratch);
  Bitmap rendered2 = Rendered("normal_0@2x.png");
  // Compare only inside the corners, where nothing turned transparent.
  const Rect at2 = Differences(rendered2, painted2);
  ASSERT_GT(at1.right, at1.left);
  // Left-aligned 3 pixels from the edge at 1x, 6 at 2x (plus the glyph's
  // own side bearing, twice as wide too); the text twice as wide and high.
  EXPECT_NEAR(at2.left, 2 * at1.left, 2);
  EXPECT_NEAR(at2.Width(), 2 * at1.Width(), 4);
  EXPECT_NEAR(at2.Height(), 2 * at1.Height(), 4);
  EXPECT_NEAR(at2.top + at2.bottom, 2 * (at1.top + at1.bottom), 4);  // centred alike
}

TEST_F(RenderDensitiesTest, OtherTemplatesUseTheirDenserFileOrAreEnlargedPixelForPixel) {
  AddTemplate("plain.png", 30, 12, MakeColor(10, 120, 200));
  Bitmap twice(60, 24, MakeColor(250, 200, 0));
  twice.SetPixel(5, 5, 0x000000);
  WritePicture(fs::path(folders.ButtonsFolder) / "plain@2x.png", twice);
  entries = {{"", "", "", ""}};  // no caption: the pictures are the templates
  Render({1, 2, 3});

  // 2x: the file drawn for it; 3x: every pixel of the template three times.
  EXPECT_EQ(Rendered("normal_0@2x.png"), twice);
  const Bitmap single = Template(30, 12, MakeColor(10, 120, 200));
  const Bitmap thrice = Rendered("over_0@3x.png");
  ASSERT_EQ(thrice.Width(), 90);
  ASSERT_EQ(thrice.Height(), 36);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 90; ++x) ASSERT_EQ(thrice.Pixel(x, y), single.Pixel(x / 3, y / 3)) << x << "," << y;
  }
}

TEST(TemplateAtDensity, AHugeTemplateIsRefusedBeforeItsDenserPictureIsMade) {
  TemplateSource huge;
  huge.picture = Bitmap(2400, 1800, 0x808080);  // 4.3 megapixels; 17.3 at 2x
  huge.file = "/buttons/huge.png";
  EXPECT_EQ(TemplateAtDensity(huge, 1, true).picture.Width(), 2400);
  try {
    TemplateAtDensity(huge, 2, true);
    FAIL() << "a 4800 x 3600 picture was made";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"/buttons/huge.png\" is too large to be drawn at 2x"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(RenderDensitiesTest, ClassicMarkupRendersOneDensityAndRendersAreReproducible) {
  AddDesignedTemplate("a.png", Design(0xFFFFFF));
  entries = {{"Home", "", "", ""}, {"Shop", "", "", ""}};
  Render({1, 2, 3}, ExportMarkup::Classic);
  EXPECT_TRUE(RenderedExists("normal_1.png"));
  EXPECT_FALSE(RenderedExists("normal_1@2x.png"));

  Render({1, 2, 3});
  std::vector<std::string> first;
  for (const auto& e : fs::directory_iterator(folders.RenderedPicturesFolder)) {
    first.push_back(e.path().filename().string() + ":" + FileBytes(e.path()));
  }
  Render({1, 2, 3});
  std::vector<std::string> second;
  for (const auto& e : fs::directory_iterator(folders.RenderedPicturesFolder)) {
    second.push_back(e.path().filename().string() + ":" + FileBytes(e.path()));
  }
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  EXPECT_EQ(first.size(), 12u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace glintex
