// Shaped text: characters from fallback fonts, kerning, joining, combining
// marks and right-to-left runs, measured exactly as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture/FontEngine.h"
#include "text_helpers.h"

namespace glintex {
namespace {

using testing_text::Draw;
using testing_text::InkBounds;
using testing_text::MakeFont;
using testing_text::Measure;

constexpr Color kWhite = 0xFFFFFF;

// "Glintex 按钮 زر é" with the accent as a combining mark: Latin, CJK,
// Arabic (right to left, joined) and a combining acute.
const std::string kMixed =
    "Glintex \xE6\x8C\x89\xE9\x92\xAE \xD8\xB2\xD8\xB1 e\xCC\x81";

std::string FamilyOf(const PlacedGlyph& g) { return g.font->Face().Handle()->family_name; }

std::vector<PlacedGlyph> Glyphs(const Font& font, const std::string& text) {
  return FontEngine::Shared().Layout(font, text)->glyphs;
}

TEST(TextShaping, CharactersTheFontLacksComeFromAFontThatHasThem) {
  struct Case {
    const char* character;
    const char* family;
  };
  const Case cases[] = {
      {"\xE4\xB8\x80", "WenQuanYi Micro Hei"},   // U+4E00, a CJK ideograph
      {"\xE3\x81\x82", "WenQuanYi Micro Hei"},   // U+3042, hiragana
      {"\xF0\x9F\x9A\x80", "Noto Color Emoji"},  // U+1F680, an emoji
      {"\xF0\x9F\x9C\x80", "Symbola"},           // U+1F700, a symbol
      {"\xE0\xB8\x81", "Loma"},                   // U+0E01, Thai
  };
  for (const Font& font : {MakeFont("DejaVu Sans", -16), MakeFont("DejaVu Serif", -24, true),
                           MakeFont("MS Sans Serif", 20)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(font.name + " " + c.family);
      const std::vector<PlacedGlyph> glyphs = Glyphs(font, std::string("A") + c.character);
      ASSERT_EQ(glyphs.size(), 2u);
      EXPECT_EQ(FamilyOf(glyphs[0]), FontEngine::Shared().Resolve(font.name, font.bold,
                                                                  font.italic).family);
      EXPECT_EQ(FamilyOf(glyphs[1]), c.family);
      EXPECT_NE(glyphs[1].index, 0u);  // a real glyph, not the notdef box
      // The stand-in font is drawn at the caption's em size, in whole pixels.
      EXPECT_NEAR(glyphs[1].font->Metrics().emPixels,
                  FontEngine::Shared().ForFont(font)->Metrics().emPixels, 0.5);
      // Its ink is not the notdef box's.
      EXPECT_NE(Draw(font, c.character, 60, 50, 2, 2), Draw(font, "\xEE\x80\x80", 60, 50, 2, 2));
    }
  }
}

TEST(TextShaping, KerningPullsPairsTogether) {
  const Font font = MakeFont("DejaVu Sans", -40);
  EXPECT_LT(Measure(font, "AV").width, Measure(font, "A").width + Measure(font, "V").width);
  EXPECT_LT(Measure(font, "To").width, Measure(font, "T").width + Measure(font, "o").width);
}

// A combining accent is placed on its base: e + U+0301 draws exactly as the
// precomposed letter, also with a stand-in font's base.
TEST(TextShaping, CombiningMarksSitOnTheirBase) {
  const Font font = MakeFont("DejaVu Sans", -24);
  EXPECT_EQ(Measure(font, "e\xCC\x81"), Measure(font, "\xC3\xA9"));
  EXPECT_EQ(Draw(font, "e\xCC\x81", 40, 40, 3, 3), Draw(font, "\xC3\xA9", 40, 40, 3, 3));

  const std::vector<PlacedGlyph> glyphs = Glyphs(font, "\xE4\xB8\x80\xCC\x81");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[1].font, glyphs[0].font);  // the base's font, which has the accent
  // The accent adds no width to the ideograph.
  EXPECT_EQ(Measure(font, "\xE4\xB8\x80\xCC\x81").width, Measure(font, "\xE4\xB8\x80").width);
}

// Thai vowel and tone marks stack on their consonant and add no width.
TEST(TextShaping, ThaiMarksStackOnTheirConsonant) {
  const Font font = MakeFont("DejaVu Sans", -24);
  const std::string ko = "\xE0\xB8\x81";                          // U+0E01
  const std::string koWithMarks = ko + "\xE0\xB8\xB5\xE0\xB9\x88";  // + U+0E35 U+0E48
  const std::vector<PlacedGlyph> glyphs = Glyphs(font, koWithMarks);
  ASSERT_EQ(glyphs.size(), 3u);
  for (const PlacedGlyph& g : glyphs) {
    EXPECT_EQ(FamilyOf(g), "Loma");
    EXPECT_NE(g.index, 0u);
  }
  EXPECT_EQ(Measure(font, koWithMarks).width, Measure(font, ko).width);
  // The marks are drawn above the consonant, the tone mark above the vowel.
  const Rect base = InkBounds(Draw(font, ko, 60, 60, 10, 10), kWhite);
  const Rect all = InkBounds(Draw(font, koWithMarks, 60, 60, 10, 10), kWhite);
  EXPECT_LT(all.top, base.top - 4);
  EXPECT_EQ(all.bottom, base.bottom);
}

// Colour emoji come from the colour font as pictures in their own colours,
// whatever the text colour; the text selector U+FE0E asks for the outline.
TEST(TextShaping, EmojiAreDrawnInTheirOwnColours) {
  const Font font = MakeFont("DejaVu Sans", -32);  // black text
  const std::string grin = "\xF0\x9F\x98\x80";    // U+1F600, DejaVu has it too
  const auto colourful = [](const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        const Color c = b.Pixel(x, y);
        // Yellow: red and green high, blue well below them.
        if (RedOf(c) > 180 && GreenOf(c) > 140 && BlueOf(c) + 80 < GreenOf(c)) ++count;
      }
    }
    return count;
  };

  ASSERT_EQ(Glyphs(font, grin).size(), 1u);
  EXPECT_EQ(FamilyOf(Glyphs(font, grin)[0]), "Noto Color Emoji");
  const Bitmap emoji = Draw(font, grin, 80, 60, 10, 10);
  EXPECT_GT(colourful(emoji), 100);
  // About an em wide and high, and within the measured width.
  const Rect ink = InkBounds(emoji, kWhite);
  const Size extent = Measure(font, grin);
  EXPECT_GE(ink.right - ink.left, 24);
  EXPECT_LE(ink.right - ink.left, 44);
  EXPECT_GE(ink.bottom - ink.top, 24);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + extent.width + 1);
  // Over another background the picture's transparent parts show it.
  EXPECT_EQ(Draw(font, grin, 80, 60, 10, 10, 0x0000FF).Pixel(79, 59), Color{0x0000FF});

  const std::string asText = grin + "\xEF\xB8\x8E";  // + U+FE0E
  EXPECT_EQ(FamilyOf(Glyphs(font, asText)[0]), "DejaVu Sans");
  EXPECT_EQ(colourful(Draw(font, asText, 80, 60, 10, 10)), 0);
}

// Emoji pictures are scaled from the font's one strike to any em, down to a
// pixel and up to the largest height drawn, and stay inside their extent.
TEST(TextShaping, EmojiScaleToEverySize) {
  const std::string grin = "\xF0\x9F\x98\x80";
  for (int height : {-1, -7, -200, -kMaxFontPixels}) {
    SCOPED_TRACE(height);
    const Font font = MakeFont("DejaVu Sans", height);
    const Size extent = Measure(font, grin);
    EXPECT_GT(extent.width, 0);
    const int side = std::min(extent.width + 20, 400);
    const Rect ink = InkBounds(Draw(font, grin, side, side, 10, 0), kWhite);
    if (extent.width + 20 <= side) {
      EXPECT_GE(ink.left, 10);
      EXPECT_LE(ink.right, 10 + extent.width + 1);
    } else {
      EXPECT_GT(ink.right, ink.left);  // cut at the picture's edge
    }
  }
}

// Flags, skin tones and joined sequences are single pictures of the emoji
// font, not their parts side by side.
TEST(TextShaping, EmojiSequencesAreOnePicture) {
  const Font font = MakeFont("DejaVu Sans", -24);
  const char* sequences[] = {
      "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",                      // flag of Germany
      "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",                      // thumbs up, medium skin
      "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB",          // woman technologist
      "\xE2\x9D\xA4\xEF\xB8\x8F",                              // red heart, emoji style
  };
  const int single = Measure(font, "\xF0\x9F\x98\x80").width;
  for (const char* sequence : sequences) {
    SCOPED_TRACE(sequence);
    std::vector<PlacedGlyph> drawn;
    for (const PlacedGlyph& g : Glyphs(font, sequence)) {
      EXPECT_EQ(FamilyOf(g), "Noto Color Emoji");
      if (g.font->GlyphAt(g.index).width > 0) drawn.push_back(g);
    }
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(Measure(font, sequence).width, single);
  }
}

TEST(TextShaping, ArabicLettersJoin) {
  const Font font = MakeFont("DejaVu Sans", -24);
  const std::string beh = "\xD8\xA8";  // U+0628
  const unsigned isolated = Glyphs(font, beh).front().index;
  const std::vector<PlacedGlyph> joined = Glyphs(font, beh + beh + beh);
  ASSERT_EQ(joined.size(), 3u);
  // Final, medial and initial forms, left to right; none is the isolated one.
  for (const PlacedGlyph& g : joined) EXPECT_NE(g.index, isolated);
  EXPECT_NE(joined[0].index, joined[1].index);
  EXPECT_NE(joined[1].index, joined[2].index);
}

// x of the glyph drawing `text` alone, found in the layout of `line`.
std::int64_t XOf(const Font& font, const std::string& line, const std::string& text) {
  const unsigned index = Glyphs(font, text).front().index;
  for (const PlacedGlyph& g : Glyphs(font, line)) {
    if (g.index == index) return g.x;
  }
  ADD_FAILURE() << "no glyph of \"" << text << "\" in \"" << line << "\"";
  return -1;
}

TEST(TextShaping, RightToLeftRunsReadFromTheRight) {
  const Font font = MakeFont("DejaVu Sans", -16);
  const std::string alef = "\xD7\x90";  // Hebrew, no joining
  const std::string bet = "\xD7\x91";
  // In a left-to-right line the Hebrew word is reversed in place.
  const std::string ltr = "a " + alef + bet + " c";
  EXPECT_LT(XOf(font, ltr, "a"), XOf(font, ltr, bet));
  EXPECT_LT(XOf(font, ltr, bet), XOf(font, ltr, alef));
  EXPECT_LT(XOf(font, ltr, alef), XOf(font, ltr, "c"));
  // A line that starts right to left puts its later Latin word on the left.
  const std::string rtl = alef + bet + " ab";
  EXPECT_LT(XOf(font, rtl, "a"), XOf(font, rtl, "b"));
  EXPECT_LT(XOf(font, rtl, "b"), XOf(font, rtl, bet));
  EXPECT_LT(XOf(font, rtl, bet), XOf(font, rtl, alef));
}

// The mixed caption measures as drawn: its ink starts at the position and
// ends within the measured width, wherever it is drawn.
TEST(TextShaping, MixedCaptionIsDrawnWhereItWasMeasured) {
  for (const Font& font :
       {MakeFont("MS Sans Serif", -16), MakeFont("DejaVu Serif", -22, true, true)}) {
    SCOPED_TRACE(font.name);
    const Size extent = Measure(font, kMixed);
    const std::vector<PlacedGlyph> glyphs = Glyphs(font, kMixed);
    bool cjk = false;
    for (const PlacedGlyph& g : glyphs) {
      EXPECT_NE(g.index, 0u) << "notdef in the mixed caption";
      cjk = cjk || FamilyOf(g) == "WenQuanYi Micro Hei";
    }
    EXPECT_TRUE(cjk);
    for (int x : {4, 31}) {
      const Rect ink = InkBounds(Draw(font, kMixed, 400, 60, x, 10), kWhite);
      EXPECT_GE(ink.left, x);
      EXPECT_LE(ink.left, x + 3);
      EXPECT_LE(ink.right, x + extent.width + 1);  // italic overhang
      EXPECT_GE(ink.right, x + extent.width - 3);
    }
    // The same pixels after the layout was evicted and shaped afresh.
    const Bitmap first = Draw(font, kMixed, 400, 60, 4, 10);
    for (int i = 0; i < 80; ++i) Measure(font, "evict " + std::to_string(i));
    EXPECT_EQ(Draw(font, kMixed, 400, 60, 4, 10), first);
  }
}

}  // namespace
}  // namespace glintex
