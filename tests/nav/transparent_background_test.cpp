#include "nav/TransparentBackground.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/PngCodec.h"

namespace glintex {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlue = MakeColor(30, 60, 200);
constexpr Color kInk = 0x000000;

// A picture from rows of letters: '.' white, 'B' blue, 'k' black, 'r' red.
Bitmap Picture(const std::vector<std::string>& rows) {
  Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      b.SetPixel(x, y, c == '.' ? kWhite : c == 'B' ? kBlue : c == 'k' ? kInk : MakeColor(200, 0, 0));
    }
  }
  return b;
}

// '1' where the mask marks background.
std::vector<std::string> Shown(const BackgroundMask& mask) {
  std::vector<std::string> rows;
  for (int y = 0; y < mask.height; ++y) {
    std::string row;
    for (int x = 0; x < mask.width; ++x) {
      row += mask.background[static_cast<std::size_t>(y * mask.width + x)] ? '1' : '0';
    }
    rows.push_back(row);
  }
  return rows;
}

// A rounded button on white with a white spot inside it.
const std::vector<std::string> kRounded = {
    "..BBBBBB..",
    ".BBBBBBBB.",
    "BBBB.BBBBB",
    ".BBBBBBBB.",
    "..BBBBBB..",
};

TEST(TransparentBackgroundTest, OnlyCornerConnectedPixelsOfTheKeyAreBackground) {
  const std::vector<std::string> expected = {
      "1100000011",
      "1000000001",
      "0000000000",
      "1000000001",
      "1100000011",
  };
  EXPECT_EQ(Shown(FindBackground(Picture(kRounded), kWhite)), expected);
}

TEST(TransparentBackgroundTest, ASquareButtonHasNoBackground) {
  // A gradient by rows: the colour at (1, 1) is a row of the button that
  // reaches both sides, but no corner.
  const Bitmap rows = Picture({"kkkkkk", "......", "BBBBBB", "BBBBBB", "rrrrrr"});
  EXPECT_TRUE(FindBackground(rows, rows.Pixel(1, 1)).Empty());
  // One flat colour: the region reaches the centre, so it is the button itself.
  const Bitmap flat(12, 6, kBlue);
  EXPECT_TRUE(FindBackground(flat, flat.Pixel(1, 1)).Empty());
}

TEST(TransparentBackgroundTest, CaptionPixelsStayAndAFreeColourIsChosen) {
  const BackgroundMask mask = FindBackground(Picture(kRounded), kWhite);
  // The caption paints one corner pixel black and the white spot stays white.
  Bitmap picture = Picture(kRounded);
  picture.SetPixel(0, 0, kInk);
  MakeBackgroundTransparent(picture, mask);
  ASSERT_TRUE(picture.Transparent());
  const Color key = picture.TransparentColor();
  EXPECT_NE(key, kWhite);  // white is still shown by the spot inside the button
  EXPECT_NE(key, kBlue);
  EXPECT_NE(key, kInk);
  EXPECT_EQ(picture.Pixel(0, 0), kInk);
  EXPECT_EQ(picture.Pixel(4, 2), kWhite);
  EXPECT_EQ(picture.Pixel(1, 0), key);
  EXPECT_EQ(picture.Pixel(9, 4), key);
  EXPECT_EQ(picture.Pixel(5, 0), kBlue);

  // Written as PNG, the key comes back as the file's transparent colour, so
  // a browser shows the page in exactly those pixels.
  const Bitmap back = DecodePng(EncodePng(picture));
  ASSERT_TRUE(back.HasFixedTransparentColor());
  EXPECT_EQ(back.TransparentColor(), key);
  int transparent = 0;
  for (int y = 0; y < back.Height(); ++y) {
    for (int x = 0; x < back.Width(); ++x) transparent += back.Pixel(x, y) == key;
  }
  EXPECT_EQ(transparent, 11);
}

TEST(TransparentBackgroundTest, TheKeyItselfServesWhenNothingElseShowsIt) {
  std::vector<std::string> rows = kRounded;
  rows[2] = "BBBBBBBBBB";
  Bitmap picture = Picture(rows);
  MakeBackgroundTransparent(picture, FindBackground(picture, kWhite));
  ASSERT_TRUE(picture.Transparent());
  EXPECT_EQ(picture.TransparentColor(), kWhite);
  EXPECT_EQ(picture.Pixel(0, 0), kWhite);

  // Another size or an empty mask changes nothing.
  Bitmap other(3, 3, kWhite);
  MakeBackgroundTransparent(other, FindBackground(picture, kWhite));
  EXPECT_FALSE(other.Transparent());
  Bitmap square(6, 6, kBlue);
  MakeBackgroundTransparent(square, FindBackground(square, kWhite));
  EXPECT_FALSE(square.Transparent());
}

}  // namespace
}  // namespace glintex
