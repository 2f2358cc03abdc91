#include "base/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glintex {
namespace {

struct Utf8Case {
  std::string bytes;
  bool valid;
};

TEST(TextEncodingTest, IsValidUtf8AcceptsWellFormedAndRejectsEveryKindOfFault) {
  const std::vector<Utf8Case> cases = {
      {"", true},
      {"plain ASCII", true},
      {"caf\xC3\xA9", true},                     // é
      {"\xE2\x82\xAC", true},                    // €
      {"\xF0\x9F\x98\x80", true},                // U+1F600
      {"\xF4\x8F\xBF\xBF", true},                // U+10FFFF, the last code point
      {"\xED\x9F\xBF", true},                    // U+D7FF, just below the surrogates
      {std::string("a\0b", 3), true},
      {"caf\xE9", false},                        // Windows-1252 é
      {"\xC3", false},                           // sequence cut short
      {"\xE2\x82", false},
      {"\x80", false},                           // lone continuation byte
      {"\xC0\xAF", false},                       // overlong '/'
      {"\xE0\x80\xAF", false},                   // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},               // overlong, four bytes
      {"\xED\xA0\x80", false},                   // surrogate U+D800
      {"\xF4\x90\x80\x80", false},               // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xC3\x28", false},                       // lead byte without continuation
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
  }
}

TEST(TextEncodingTest, Windows1252MapsEveryHighByteAndKeepsUndefinedBytes) {
  EXPECT_EQ(Windows1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");      // €
  EXPECT_EQ(Windows1252ToUtf8("\x8A\x9F"), "\xC5\xA0\xC5\xB8");  // Š Ÿ
  EXPECT_EQ(Windows1252ToUtf8("\x93q\x94"), "\xE2\x80\x9Cq\xE2\x80\x9D");
  EXPECT_EQ(Windows1252ToUtf8("\x99"), "\xE2\x84\xA2");      // ™
  EXPECT_EQ(Windows1252ToUtf8("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
  // Undefined bytes keep their value as a character.
  EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"),
            "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
  // Every byte gives valid UTF-8, and each high byte yields one character.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8CharacterCount(utf8), 256u);
}

TEST(TextEncodingTest, DecodeStoredTextKeepsUtf8AndReadsTheRestAsWindows1252) {
  EXPECT_EQ(DecodeStoredText("Gr\xC3\xBC\xC3\x9F" "e"), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(DecodeStoredText("Gr\xFC\xDF" "e"), "Gr\xC3\xBC\xC3\x9F" "e");
  // One bad byte makes the whole text Windows-1252, valid parts included.
  EXPECT_EQ(DecodeStoredText("\xC3\xA9\xE9"), "\xC3\x83\xC2\xA9\xC3\xA9");
}

TEST(TextEncodingTest, Utf16LeDecodesPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(Utf16LeToUtf8(std::string("A\0\xE9\0", 4)), "A\xC3\xA9");
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8\x00\xDE", 4)), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8" "A\0", 4)), "\xEF\xBF\xBD" "A");
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x00\xDE", 2)), "\xEF\xBF\xBD");
}

struct CutCase {
  std::string text;
  std::size_t max;
  std::string expected;
};

TEST(TextEncodingTest, CutUtf8NeverSplitsASequence) {
  const std::string euro = "\xE2\x82\xAC";
  const std::string smile = "\xF0\x9F\x98\x80";
  const std::vector<CutCase> cases = {
      {"abc", 5, "abc"},
      {"abc", 2, "ab"},
      {"abc", 0, ""},
      {"a" + euro, 3, "a"},
      {"a" + euro, 4, "a" + euro},
      {"a" + euro + "b", 4, "a" + euro},
      {smile, 3, ""},
      {smile + "x", 4, smile},
      {"ab\xC3\xA9", 3, "ab"},
      {"\x80\x80\x80\x80\x80", 2, "\x80\x80"},  // not UTF-8: cut anywhere
  };
  for (const CutCase& c : cases) {
    EXPECT_EQ(CutUtf8(c.text, c.max), c.expected) << testing::PrintToString(c.text) << " " << c.max;
  }
  // A 255-byte cut of a long accented text stays valid UTF-8.
  std::string text;
  for (int i = 0; i < 200; ++i) text += "\xC3\xA9";
  const std::string_view cut = CutUtf8(text, 255);
  EXPECT_EQ(cut.size(), 254u);
  EXPECT_TRUE(IsValidUtf8(cut));
}

TEST(TextEncodingTest, CutUtf8CharactersCountsCodePoints) {
  EXPECT_EQ(CutUtf8Characters("a\xC3\xA9" "bc", 3), "a\xC3\xA9" "b");
  EXPECT_EQ(CutUtf8Characters("\xE9\xE9\xE9", 2), "\xE9\xE9");  // stray bytes count one each
  EXPECT_EQ(CutUtf8Characters("ab", 10), "ab");
  EXPECT_EQ(Utf8CharacterCount("a\xF0\x9F\x98\x80\xE9"), 3u);
}

TEST(TextEncodingTest, AsciiCaseHelpersFoldOnlyAsciiLetters) {
  EXPECT_TRUE(EqualsIgnoreAsciiCase("Config", "CONFIG"));
  EXPECT_TRUE(EqualsIgnoreAsciiCase("", ""));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("Config", "Confi"));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("\xC3\xA9", "\xC3\x89"));  // é and É differ
  EXPECT_FALSE(EqualsIgnoreAsciiCase("[", "{"));                 // not letters
  EXPECT_LT(CompareIgnoreAsciiCase("abc", "ABD"), 0);
  EXPECT_GT(CompareIgnoreAsciiCase("b", "A"), 0);
  EXPECT_LT(CompareIgnoreAsciiCase("ab", "ABC"), 0);
  EXPECT_GT(CompareIgnoreAsciiCase("\xE9", "z"), 0);  // high bytes sort unsigned
  EXPECT_EQ(AsciiUppercase("c:/Path\xC3\xA9"), "C:/PATH\xC3\xA9");
  EXPECT_EQ(AsciiLowercase("ColorA=FF"), "colora=ff");
}

}  // namespace
}  // namespace glintex
