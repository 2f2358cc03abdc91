// The binary "Items.Data" of the navigation list view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamBytes.h"
#include "project/glx/ItemsData.h"
#include "project/glx/ProjectMemberError.h"

namespace glintex {
namespace {

using glintex::testing::StreamBytes;

// One entry as the platform lays it out, with the given sub-items.
StreamBytes& Entry(StreamBytes& b, std::string_view caption,
                   const std::vector<std::string>& subItems) {
  // Lays down the five 4-byte header words (20 bytes, the fields the head lambda below names),
  // then the caption as a short string. A short string is one length byte plus its bytes, which is
  // why the 41-byte total in the next test counts a one-letter text as 2 bytes and an empty one as
  // 1.
  b.Le(0, 4).Le(0xFFFFFFFF, 4).Le(0xFFFFFFFF, 4).Le(subItems.size(), 4).Le(0, 4).Short(caption);
  for (const std::string& s : subItems) b.Short(s);
  return b;
}

// A block with a correct size field around `body` (count and entries).
std::string Block(const std::string& body) {
  // The size field counts its own 4 bytes as well as the body, so an empty list is 8 bytes: size
  // 8, count 0.
  return StreamBytes().Le(body.size() + 4, 4).Raw(body);
}

// URL, Target and Alt are written as three sub-items, and an empty Target still takes its one
// length byte. The three trailing 0xFFFF words come after the entry, one per sub-item here.
TEST(ItemsDataTest, WritesATinyListByteForByte) {
  const std::string expected = StreamBytes()
                                   .Le(41, 4)  // 8 + 20 + 2 + 2 + 1 + 2, then 3 x 2
                                   .Le(1, 4)
                                   .Le(0, 4).Le(0xFFFFFFFF, 4).Le(0xFFFFFFFF, 4).Le(3, 4).Le(0, 4)
                                   .Short("A").Short("u").Short("").Short("x")
                                   .Le(0xFFFF, 2).Le(0xFFFF, 2).Le(0xFFFF, 2);
  EXPECT_EQ(WriteItemsData({{"A", "u", "", "x"}}), expected);
  EXPECT_EQ(WriteItemsData({}), StreamBytes().Le(8, 4).Le(0, 4).str());
}

TEST(ItemsDataTest, EntriesReadBackAsWritten) {
  const std::vector<NavItem> entries = {
      {"Home", "http://example.com/", "_blank", "Start page"},
      {"", "", "", ""},
      {"\xC5\xBD" "ivjo", "mailto:a@b.c", "_top", "\xE2\x82\xAC"},
  };
  // Empty texts and multibyte UTF-8 must survive the trip unchanged; an empty list also reads back
  // as no entries.
  EXPECT_EQ(ReadItemsData(WriteItemsData(entries)), entries);
  EXPECT_TRUE(ReadItemsData(WriteItemsData({})).empty());
}

// Texts are shortened to 255 bytes at the last whole UTF-8 character. Traced: 300 ASCII bytes keep
// 255. A two-byte character starting at byte 254 would need 256 bytes, so the cut falls before it
// at 254; the three-byte one starting at 253 likewise leaves 253.
TEST(ItemsDataTest, LongTextsAreCutTo255BytesWithoutSplittingACharacter) {
  const std::string ascii(300, 'a');
  const std::string accented = std::string(254, 'b') + "\xC3\xA9" + "tail";  // é spans 254..255
  const std::string euro = std::string(253, 'c') + "\xE2\x82\xAC";           // € spans 253..255
  const auto back = ReadItemsData(WriteItemsData({{ascii, accented, euro, "x"}}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Caption, std::string(255, 'a'));
  EXPECT_EQ(back[0].URL, std::string(254, 'b'));
  EXPECT_EQ(back[0].Target, std::string(253, 'c'));  // the whole € would make 256 bytes
}

// Texts that are not valid UTF-8 are converted as Windows-1252, and valid UTF-8 is kept as it is.
// A sub-item count of 0 leaves URL, Target and Alt empty, 2 leaves Alt empty, and any sub-items
// past the third are read and dropped.
TEST(ItemsDataTest, DecodesWindows1252AndAcceptsAnyNumberOfSubItems) {
  StreamBytes body;
  body.Le(4, 4);
  Entry(body, "\xE9t\xE9", {"http://x/\x80"});             // Windows-1252: "été", "€"
  Entry(body, "\xC3\xA9t\xC3\xA9", {});                    // valid UTF-8 stays
  Entry(body, "five", {"u", "t", "a", "extra", "more"});  // extras skipped
  Entry(body, "two", {"u2", "t2"});
  const auto entries = ReadItemsData(Block(body));  // no sub-item image indexes: fine
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], (NavItem{"\xC3\xA9t\xC3\xA9", "http://x/\xE2\x82\xAC", "", ""}));
  EXPECT_EQ(entries[1], (NavItem{"\xC3\xA9t\xC3\xA9", "", "", ""}));
  EXPECT_EQ(entries[2], (NavItem{"five", "u", "t", "a"}));
  EXPECT_EQ(entries[3], (NavItem{"two", "u2", "t2", ""}));
}

TEST(ItemsDataTest, DamagedBlocksAreRefused) {
  StreamBytes one;
  one.Le(1, 4);
  Entry(one, "cap", {"u", "t", "a"});
  const std::string good = Block(one);
  // The undamaged one-entry block must read, so each case below fails only through what it
  // changes.
  ASSERT_EQ(ReadItemsData(good).size(), 1u);

  // The fixed part of an entry: image, state and overlay index, sub-item
  // count, data word.
  const auto head = [](std::uint32_t subItems) {
    return StreamBytes().Le(0, 4).Le(0, 4).Le(0, 4).Le(subItems, 4).Le(0, 4).str();
  };
  struct Case {
    const char* what;
    std::string block;
  };
  // Traces: in "count beyond the bytes" only 21 bytes follow, while two entries need at least 42
  // (20 header bytes and a caption length byte each). In "second entry cut", size 50 = 8 + 20 +
  // 22; the first entry's empty caption and 20 empty sub-items use 21 of the 22 bytes, leaving one
  // byte for the next 20-byte header.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"size cut off", "\x08\x00"},
      {"size below the header", StreamBytes().Le(7, 4).Le(0, 4)},
      {"size beyond the block", StreamBytes().Le(good.size() + 1, 4).Raw(good.substr(4))},
      {"negative size", StreamBytes().Le(0xFFFFFFF0, 4).Le(0, 4)},
      {"negative count", StreamBytes().Le(8, 4).Le(0xFFFFFFFF, 4)},
      {"count beyond the bytes", StreamBytes().Le(8 + 21, 4).Le(2, 4).Raw(std::string(21, '\0'))},
      {"huge count", StreamBytes().Le(8, 4).Le(0x7FFFFFFF, 4)},
      {"second entry cut in its header",  // the first one's 20 empty sub-items eat the bytes
       StreamBytes().Le(50, 4).Le(2, 4).Raw(head(20)).Raw(std::string(22, '\0'))},
      {"negative sub-item count", StreamBytes().Le(29, 4).Le(1, 4).Raw(head(0xFFFFFFFF)).Byte(0)},
      {"sub-items beyond the bytes",
       StreamBytes().Le(30, 4).Le(1, 4).Raw(head(1000)).Byte(0).Byte(0)},
      {"caption past the end", StreamBytes().Le(30, 4).Le(1, 4).Raw(head(0)).Byte(5).Raw("ab")},
      {"entries past the stated size", StreamBytes().Le(good.size() - 1, 4).Raw(good.substr(4))},
  };
  // Every kind of damage must surface as ProjectMemberError rather than another exception; the
  // label names the failing case.
  for (const Case& c : cases) {
    EXPECT_THROW(ReadItemsData(c.block), ProjectMemberError) << c.what;
  }
}

}  // namespace
}  // namespace glintex
