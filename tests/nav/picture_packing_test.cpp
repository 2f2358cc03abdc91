// The drawn pictures become sheets or WebP files: every pixel lands where
// the style sheet looks for it, and each picture's alpha or transparent
// colour becomes real transparency.
#include "nav/PicturePacking.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "picture/PictureFile.h"
#include "picture/PngCodec.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 4 bytes a pixel
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  }
};

Rgba DecodeWebp(const fs::path& file) {
  const std::string bytes = ReadWholeFile(file);
  Rgba out;
  std::uint8_t* data = WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      bytes.size(), &out.width, &out.height);
  EXPECT_NE(data, nullptr) << file;
  if (data == nullptr) return out;
  out.pixels.assign(data, data + static_cast<std::size_t>(out.width) * out.height * 4);
  WebPFree(data);
  return out;
}

std::uint32_t Opaque(Color c) {
  return std::uint32_t(RedOf(c)) << 24 | std::uint32_t(GreenOf(c)) << 16 |
         std::uint32_t(BlueOf(c)) << 8 | 0xFF;
}

class PicturePackingTest : public ::testing::Test {
 protected:
  // Entry 0 and entry 1 (with one sub-entry) at 1x and 2x, as the renderer
  // gives them: pictures of 4 x 2 (sub-entry 3 x 1), each filled with its
  // own colour, the over pictures with their top-left pixel in the
  // transparent colour, the normal picture of entry 1 with an alpha plane
  // whose top-right pixel is half covered.
  void Render(PictureLayout layout, PictureEncoding encoding) {
    PicturePacker packer(folder.path(), entries, {1, 2}, layout, encoding);
    packer.Begin(sizes);
    for (const int d : {1, 2}) {
      for (const std::string number : {"0", "1", "1_0"}) {
        for (const bool over : {false, true}) {
          const bool sub = number == "1_0";
          Bitmap picture((sub ? 3 : 4) * d, (sub ? 1 : 2) * d, ColourOf(number, over, d));
          if (over) {
            picture.SetPixel(0, 0, 0x00FF00);
            picture.SetTransparentColor(0x00FF00);
          }
          std::vector<std::uint8_t> alpha;
          if (number == "1" && !over) {
            alpha.assign(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()), 255);
            alpha[static_cast<std::size_t>(picture.Width() - 1)] = 128;
          }
          packer.Take({picture, alpha, number, over, d});
        }
      }
    }
    packer.Finish();
  }
  static Color ColourOf(const std::string& number, bool over, int density) {
    return MakeColor(static_cast<int>(number.size()) * 40 + (over ? 20 : 0), density * 50, number == "1" ? 200 : 100);
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.insert(e.path().filename().string());
    return names;
  }

  testing::TestFolder folder;
  const std::vector<NavItem> entries = {{"A", "", "", ""}, {"B", "", "", "", {{"C", "", "", ""}}}};
  const RenderedSizes sizes{{4, 2}, {3, 1}};
};

TEST_F(PicturePackingTest, SheetsHoldEveryPictureWhereTheLayoutSaysWithRealTransparency) {
  Render(PictureLayout::Sheet, PictureEncoding::Webp);
  EXPECT_EQ(Files(), (std::set<std::string>{"sheet_0.webp", "sheet_0@2x.webp"}));
  for (const int d : {1, 2}) {
    const Rgba sheet = DecodeWebp(folder.path() / (d == 1 ? "sheet_0.webp" : "sheet_0@2x.webp"));
    // Entries side by side (normal, over, normal, over), the sub-entry's
    // shelf below: 16 x 3 CSS pixels.
    ASSERT_EQ(sheet.width, 16 * d);
    ASSERT_EQ(sheet.height, 3 * d);
    EXPECT_EQ(sheet.At(0, 0), Opaque(ColourOf("0", false, d)));
    EXPECT_EQ(sheet.At(4 * d, 0) & 0xFF, 0u) << "the over picture's transparent corner";
    EXPECT_EQ(sheet.At(4 * d + 1, 0), Opaque(ColourOf("0", true, d)));
    EXPECT_EQ(sheet.At(8 * d, 2 * d - 1), Opaque(ColourOf("1", false, d)));
    EXPECT_EQ(sheet.At(12 * d - 1, 0), (Opaque(ColourOf("1", false, d)) & ~0xFFu) | 128u)
        << "a picture's own alpha";
    EXPECT_EQ(sheet.At(0, 2 * d), Opaque(ColourOf("1_0", false, d)));
    EXPECT_EQ(sheet.At(3 * d + 1, 2 * d), Opaque(ColourOf("1_0", true, d)));
    EXPECT_EQ(sheet.At(15 * d, 3 * d - 1) & 0xFF, 0u) << "space no picture covers";
  }
}

TEST_F(PicturePackingTest, FilesAsWebpKeepTheirPixelsAndPngSheetsAreTheOnlyFiles) {
  Render(PictureLayout::Files, PictureEncoding::Webp);
  EXPECT_EQ(Files().size(), 12u);
  const Rgba over = DecodeWebp(folder.path() / "over_1@2x.webp");
  ASSERT_EQ(over.width, 8);
  EXPECT_EQ(over.At(0, 0) & 0xFF, 0u);
  EXPECT_EQ(over.At(7, 3), Opaque(ColourOf("1", true, 2)));
  EXPECT_FALSE(fs::exists(folder.path() / "over_1@2x.png"));

  fs::remove_all(folder.path());
  fs::create_directories(folder.path());
  Render(PictureLayout::Sheet, PictureEncoding::Png);
  EXPECT_EQ(Files(), (std::set<std::string>{"sheet_0.png", "sheet_0@2x.png"}));
  const Bitmap sheet = ReadPicture(folder.path() / "sheet_0@2x.png");
  EXPECT_EQ(sheet.Width(), 32);
  EXPECT_EQ(sheet.Pixel(2, 2), ColourOf("0", false, 2));
  EXPECT_FALSE(NeedsPacking(PictureLayout::Files, PictureEncoding::Png));
}

}  // namespace
}  // namespace glintex
