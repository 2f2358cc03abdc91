/*
 * Checks each flip and mirror operation on pictures written as rows of letters, with every
 * letter's character code used as its pixel's colour, so an expected result reads as the same
 * letters moved about. FromRows builds the picture and ToRows reads it back, so a case is just the
 * rows before and after. Each case runs its operation on a fresh picture, and a mirror keeps the
 * first half and copies it, reflected, over the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/FlipMirror.h"

namespace glintex::effects {
namespace {

// A picture from rows of letters, one colour per letter, and back.
Bitmap FromRows(const std::vector<std::string>& rows) {
  // The width comes from the first row, so every row must be as long as it and there must be at
  // least one row.
  Bitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      // The character code itself becomes the colour value.
      b.SetPixel(x, y, static_cast<Color>(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return b;
}

std::vector<std::string> ToRows(const Bitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    // Only the low byte goes back into the letter, which is enough because FromRows stored nothing
    // larger.
    for (int x = 0; x < b.Width(); ++x) row += static_cast<char>(b.Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

TEST(FlipMirrorRules, EachOperationMovesPixelsAsItsRuleSays) {
  using Rows = std::vector<std::string>;
  struct Case {
    const char* name;
    void (*operation)(Bitmap&);
    Rows in, out;
  };
  // Each operation gets an odd and an even size, because an odd middle row or column has no
  // partner and must stay where it is.
  const Case cases[] = {
      {"flip top to bottom, odd height", FlipTopToBottom, {"abc", "def", "ghi"}, {"ghi", "def", "abc"}},
      {"flip top to bottom, even height", FlipTopToBottom, {"ab", "cd"}, {"cd", "ab"}},
      {"flip left to right, odd width", FlipLeftToRight, {"abc", "def"}, {"cba", "fed"}},
      {"flip left to right, even width", FlipLeftToRight, {"abcd"}, {"dcba"}},
      {"mirror down, odd height keeps the middle", MirrorDown, {"ab", "cd", "ef"}, {"ab", "cd", "ab"}},
      {"mirror down, even height", MirrorDown, {"ab", "cd", "ef", "gh"}, {"ab", "cd", "cd", "ab"}},
      {"mirror right, odd width keeps the middle", MirrorRight, {"abcde"}, {"abcba"}},
      {"mirror right, even width", MirrorRight, {"abcd", "efgh"}, {"abba", "effe"}},
      {"one pixel", MirrorRight, {"a"}, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture = FromRows(c.in);
    c.operation(picture);
    EXPECT_EQ(ToRows(picture), c.out);
  }
}

}  // namespace
}  // namespace glintex::effects
