/*
 * Tests IniFile, an INI reader and writer that can work on text alone (FromText, ToText) or on a
 * file (UpdateFile). Section and key names match without regard to case, and the first occurrence
 * wins. Values are trimmed, lose one pair of enclosing quotes and are cut to 2047 characters.
 * Writes keep unrelated lines in place, reject names and values that would break the layout, and
 * replace the file atomically. Unreadable input gives defaults, and a file that could not be
 * loaded is not replaced.
 */
#include "project/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

using glintex::testing::TestFolder;

// A one-section file with a single key K under S, used to test how one value is read.
IniFile OneValue(const std::string& value) { return IniFile::FromText("[S]\nK=" + value + "\n"); }

TEST(IniFileTest, ReadIntegerAcceptsDecimalAndBothHexFormsAndNothingElse) {
  struct Case {
    std::string text;
    int expected;
  };
  constexpr int kDefault = 77;
  // Hex accepts any 32-bit pattern, so $FFFFFFFF is -1, while decimal must fit in int and
  // 2147483648 falls back. A sign is allowed only on decimal numbers.
  const std::vector<Case> cases = {
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"0012", 12},
      {"12615680", 12615680},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$FF", 255},
      {"$ff", 255},
      {"0x7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},  // a 32-bit pattern
      {"$00000000FF", 255},
      {" 12 ", 12},       // blanks are not part of the value
      {"\"12\"", 12},     // nor are enclosing quotes
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999999999999", kDefault},
      {"$100000000", kDefault},
      {"12abc", kDefault},
      {"abc", kDefault},
      {"", kDefault},
      {"-", kDefault},
      {"0x", kDefault},
      {"$", kDefault},
      {"-$10", kDefault},
      {"-0x10", kDefault},
      {"0xG", kDefault},
      {"1 2", kDefault},
      {"1.5", kDefault},
      {"1e3", kDefault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneValue(c.text).ReadInteger("S", "K", kDefault), c.expected) << '"' << c.text << '"';
  }
  // A missing key or a missing section both give the default.
  EXPECT_EQ(OneValue("5").ReadInteger("S", "Missing", kDefault), kDefault);
  EXPECT_EQ(OneValue("5").ReadInteger("Missing", "K", kDefault), kDefault);
}

TEST(IniFileTest, ReadStringRemovesBlanksAndEnclosingQuotesOnly) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Blanks are trimmed first, then one pair of enclosing quotes is removed, so "x" wrapped in two
  // pairs keeps the inner pair. A lone or unmatched quote stays.
  const std::vector<Case> cases = {
      {"abc", "abc"},
      {"  abc \t", "abc"},
      {"\" abc  \"", " abc  "},
      {"  \"quoted\"  ", "quoted"},
      {"\"\"", ""},
      {"\"", "\""},
      {"\"abc", "\"abc"},
      {"a\"b\"", "a\"b\""},
      {"\"\"x\"\"", "\"x\""},
      {"x=y", "x=y"},
      {"", ""},
      {"C:\\Program Files\\Glintex\\Buttons", "C:\\Program Files\\Glintex\\Buttons"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneValue(c.text).ReadString("S", "K", "default"), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(OneValue("x").ReadString("S", "Other", "default"), "default");
}

TEST(IniFileTest, ReadStringCutsTo2047Characters) {
  // 3000 characters are cut to 2047.
  EXPECT_EQ(OneValue(std::string(3000, 'a')).ReadString("S", "K", ""), std::string(2047, 'a'));
  // The cut comes after the quotes are removed.
  EXPECT_EQ(OneValue("\"" + std::string(2047, 'b') + "\"").ReadString("S", "K", ""),
            std::string(2047, 'b'));
  // Characters, not bytes: 2047 accented letters are 4094 bytes.
  std::string accented;
  // 2100 two-byte letters are cut to 2047 letters, which is 4094 bytes.
  for (int i = 0; i < 2100; ++i) accented += "\xC3\xA9";
  EXPECT_EQ(OneValue(accented).ReadString("S", "K", "").size(), 2047u * 2);
}

TEST(IniFileTest, NamesCompareWithoutCaseAndTheFirstOccurrenceCounts) {
  // Lookup stops at the first [CONFIG], so SHEND=1 wins over shend=2 and the second [config] is
  // never searched. A key before any header belongs to no section.
  const IniFile ini = IniFile::FromText(
      "; settings\n"
      "Orphan=before any section\n"
      "[CONFIG]\n"
      "  SHEND = 1\n"
      "shend=2\n"
      "[config]\n"
      "Shbegin=3\n"
      "[ Language ]\n"
      "File=Deutsch\n");
  EXPECT_EQ(ini.ReadInteger("Config", "Shend", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Config", "Shbegin", 0), 0);  // in the second [config]
  EXPECT_EQ(ini.ReadString("language", "FILE", ""), "Deutsch");
  EXPECT_EQ(ini.ReadString("", "Orphan", "none"), "none");
  EXPECT_TRUE(ini.SectionExists("cOnFiG"));
  EXPECT_FALSE(ini.SectionExists("Default"));
  EXPECT_TRUE(ini.ValueExists("CONFIG", "shend"));
  // Listing shows every entry of the first matching section, duplicates included, and every header
  // in file order.
  EXPECT_EQ(ini.ReadSection("Config"), (std::vector<std::string>{"SHEND", "shend"}));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"CONFIG", "config", "Language"}));
}

TEST(IniFileTest, WritingKeepsOrderCommentsAndOtherLines) {
  // CRLF input with a last line that has no line end.
  IniFile ini = IniFile::FromText(
      "; written by hand\r\n"
      "[Config]\r\n"
      "Xkor=100\r\n"
      "Buttonpath=/old\r\n"
      "not an entry\r\n"
      "\r\n"
      "; about the language\r\n"
      "[Language]\r\n"
      "File=English");  // no line end at the end
  // A new key goes right after the section's last entry, ahead of the stray line and the blank
  // line. Output uses LF throughout and ends every line.
  ini.WriteString("config", "BUTTONPATH", "/new");  // in place, the file's spelling kept
  ini.WriteInteger("Config", "Ykor", 25);           // after the last entry of [Config]
  ini.WriteString("Language", "File", "/x/Deutsch.jez");
  ini.WriteInteger("History", "1", 5);              // a new section at the end
  EXPECT_EQ(ini.ToText(),
            "; written by hand\n"
            "[Config]\n"
            "Xkor=100\n"
            "Buttonpath=/new\n"
            "Ykor=25\n"
            "not an entry\n"
            "\n"
            "; about the language\n"
            "[Language]\n"
            "File=/x/Deutsch.jez\n"
            "[History]\n"
            "1=5\n");
}

// Keys of a section created by writing keep the order they were written in.
TEST(IniFileTest, ANewFileListsKeysInTheOrderWritten) {
  IniFile ini = IniFile::FromText("");
  for (const char* key : {"Buttonpath", "Previousbf", "Shend", "Okvir", "Border"}) {
    ini.WriteString("Config", key, "v");
  }
  ini.WriteString("Language", "File", "English");
  EXPECT_EQ(ini.ToText(),
            "[Config]\nButtonpath=v\nPreviousbf=v\nShend=v\nOkvir=v\nBorder=v\n"
            "[Language]\nFile=English\n");
}

// Reading trims blanks and strips enclosing quotes, so these values check that writing keeps them
// intact through that step.
TEST(IniFileTest, WrittenValuesReadBackUnchanged) {
  IniFile ini = IniFile::FromText("");
  const std::vector<std::string> values = {
      "", " leading", "trailing\t", "\"quoted\"", "\"", "a \"b\" c", "\xC3\xA9t\xC3\xA9", "x=y;z",
      "/path with spaces/ ",
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    ini.WriteString("S", "K" + std::to_string(i), values[i]);
  }
  const IniFile reread = IniFile::FromText(ini.ToText());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(reread.ReadString("S", "K" + std::to_string(i), "?"), values[i]);
  }
}

// Each bad write throws std::invalid_argument and leaves the text exactly as it was.
TEST(IniFileTest, WriteRejectsWhatWouldBreakTheFile) {
  IniFile ini = IniFile::FromText("[S]\nK=1\n");
  EXPECT_THROW(ini.WriteString("S", "K", "two\nlines"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "K", "cr\r"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "a=b", "x"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "", "x"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", " K", "x"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", ";K", "x"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("a]b", "K", "x"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("", "K", "x"), std::invalid_argument);
  EXPECT_EQ(ini.ToText(), "[S]\nK=1\n");
}

// EraseSection removes both [Default] and [DEFAULT] with their entries, and DeleteKey removes both
// k and K.
TEST(IniFileTest, EraseSectionRemovesEveryCopyAndDeleteKeyEveryEntry) {
  IniFile ini = IniFile::FromText(
      "[Default]\nitenum=3\n[Other]\nk=v\n[DEFAULT]\nstale=1\n[Last]\nk=1\nK=2\nj=3\n");
  ini.EraseSection("default");
  ini.DeleteKey("Last", "k");
  EXPECT_EQ(ini.ToText(), "[Other]\nk=v\n[Last]\nj=3\n");
  EXPECT_FALSE(ini.SectionExists("Default"));
}

TEST(IniFileTest, Windows1252FilesAndByteOrderMarksAreRead) {
  // Bytes that are not UTF-8 are read as Windows-1252 and returned as UTF-8. The literal is split
  // because 'a' is a hex digit.
  const IniFile ansi = IniFile::FromText("[Language]\nFile=Fran\xE7" "ais\n");
  EXPECT_EQ(ansi.ReadString("Language", "File", ""), "Fran\xC3\xA7" "ais");
  IniFile bom = IniFile::FromText("\xEF\xBB\xBF[Text]\nAdd=Hinzuf\xC3\xBCgen\n");
  EXPECT_EQ(bom.ReadString("Text", "Add", ""), "Hinzuf\xC3\xBCgen");
  // A byte order mark in the input is written back at the start.
  bom.WriteString("Text", "Add", "Add");
  EXPECT_EQ(bom.ToText(), "\xEF\xBB\xBF[Text]\nAdd=Add\n");
}

TEST(IniFileTest, AnyBytesAreReadWithoutHarm) {
  // A fixed seed makes every round the same on each run.
  std::mt19937 gen(1234);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(static_cast<std::size_t>(gen() % 2000), '\0');
    // One byte in eight comes from the literal's seven syntax characters, and index 7 picks its
    // terminating NUL.
    for (char& c : bytes) c = static_cast<char>(gen() % 8 == 0 ? "[]=\n\r\";"[gen() % 8] : gen());
    IniFile ini = IniFile::FromText(bytes);
    for (const std::string& section : ini.ReadSections()) {
      for (const std::string& key : ini.ReadSection(section)) (void)ini.ReadString(section, key, "");
    }
    // Whatever the random text held, a written integer must survive ToText and a second parse.
    ini.WriteInteger("Config", "Xkor", 100 + round);
    EXPECT_EQ(IniFile::FromText(ini.ToText()).ReadInteger("Config", "Xkor", 0), 100 + round);
  }
  // A huge line without any line end.
  const IniFile huge = IniFile::FromText("[S]\nK=" + std::string(1 << 20, 'z'));
  // Over a megabyte without a line end is still read, and the value is cut to kMaxValueCharacters.
  EXPECT_EQ(huge.ReadString("S", "K", "").size(), IniFile::kMaxValueCharacters);
}

TEST(IniFileTest, FileIsCreatedWhenMissingAndUpdatedAtomically) {
  TestFolder t;
  const fs::path path = t.path() / "glintex.cfg";
  // A missing file is no load error: reads give defaults, and UpdateFile creates it.
  IniFile ini(path);
  EXPECT_TRUE(ini.LoadError().empty());
  EXPECT_EQ(ini.ReadInteger("Config", "Xkor", 100), 100);
  ini.WriteInteger("Config", "Xkor", 120);
  ini.UpdateFile();
  EXPECT_EQ(ReadWholeFile(path), "[Config]\nXkor=120\n");
  EXPECT_EQ(IniFile(path).ReadInteger("Config", "Xkor", 0), 120);
}

TEST(IniFileTest, AnUnreadableFileGivesDefaultsAndIsNeverReplaced) {
  TestFolder t;
  const fs::path path = t.path() / "glintex.cfg";
  // A folder in the file's place makes loading fail.
  fs::create_directories(path / "inside");  // a folder where the file should be
  IniFile ini(path);
  EXPECT_FALSE(ini.LoadError().empty());
  EXPECT_EQ(ini.ReadString("Config", "Buttonpath", "dflt"), "dflt");
  ini.WriteInteger("Config", "Xkor", 1);
  // A file that failed to load is never overwritten, so UpdateFile throws and the folder stays.
  EXPECT_THROW(ini.UpdateFile(), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(path / "inside"));
  // Text that came from FromText has no file behind it, so UpdateFile is a logic error.
  EXPECT_THROW(IniFile::FromText("").UpdateFile(), std::logic_error);
}

}  // namespace
}  // namespace glintex
