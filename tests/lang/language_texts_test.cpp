/*
 * Tests the built-in texts and how LanguageTexts looks them up. Lookups match section and key
 * without regard to case, and overrides set by SetOverride come first until ClearOverrides. FillIn
 * places parts into %s markers. The last test reads each shipped .jez file under
 * GLINTEX_SOURCE_DATA and checks that each translated text keeps as many %s markers as its
 * built-in text.
 */
#include "lang/LanguageTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "base/TextEncoding.h"
#include "lang/LanguageFile.h"

namespace glintex {
namespace {

TEST(LanguageTexts, BuiltInDefaultsKeepTheirExactSpelling) {
  LanguageTexts texts;
  // The expected texts include leading and trailing spaces, an empty text and a lookup in other
  // case, so spelling is checked byte for byte.
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Mainmenu", "Saveproject", "Save Project As..."},
      {"Statusbar", "Buttonsfolder", "Buttons Folder:"},
      {"Messages", "Maxbuttonheightis150pixels", "Max button height is 150 pixels"},
      {"Navigationnext2", "ClickCopyToClipboard",
       "Click the \"Copy To Clipboard\" and paste the code into a HTML document"},
      {"Addname", "Navigation", " Navigation "},
      {"Navigate", "ExportHtml", "Export To HTML"},
      {"Add", "Addbutton", "Add Button"},
      {"Progress", "Loading", "Loading..."},
      {"About", "Author3", ""},
      {"MAINMENU", "saveproject", "Save Project As..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts.Text(c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
}

TEST(LanguageTexts, OverridesMatchWithoutCaseAndMayBeEmpty) {
  LanguageTexts texts;
  // Section and key match without regard to case, so NAVIGATE/back serves Navigate/Back.
  texts.SetOverride("NAVIGATE", "back", "Zurück");
  // An empty override hides the built-in text instead of falling back to it.
  texts.SetOverride("Navigationnext", "Aligncenter", "");
  EXPECT_EQ(texts.Text("Navigate", "Back"), "Zurück");
  EXPECT_EQ(texts.Text("Navigationnext", "Aligncenter"), "");
  EXPECT_EQ(texts.Text("Navigate", "Next"), "Next");
  texts.ClearOverrides();
  EXPECT_EQ(texts.Text("Navigate", "Back"), "Back");
}

TEST(LanguageTexts, UnknownKeysGiveTheFallback) {
  LanguageTexts texts;
  // With no text for the key, the third argument is returned, and without it an empty string.
  EXPECT_EQ(texts.Text("Nowhere", "Nothing", "dflt"), "dflt");
  EXPECT_EQ(texts.Text("Nowhere", "Nothing"), "");
}

TEST(BuiltInTexts, EachWindowKeepsItsOrderAndBackServesBothButtons) {
  const auto main = BuiltInTextsOf("MainForm");
  ASSERT_FALSE(main.empty());
  EXPECT_EQ(main.front().key, "Navigation");
  EXPECT_EQ(main.back().target, "navigationList.column");
  bool foundBack = false;
  for (const auto& e : main) {
    if (e.section == "Navigate" && e.key == "Back") {
      foundBack = true;
      // One entry can name several targets, separated by spaces.
      EXPECT_EQ(e.target, "workshopBackButton wizardBackButton");
    }
  }
  EXPECT_TRUE(foundBack);
  EXPECT_EQ(BuiltInTextsOf("EntryDialog").front().defaultText, "Add Button");
}

TEST(LanguageTexts, FillInPutsThePartsInOrder) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> parts;
    const char* expected;
  } cases[] = {
      {"Saved template %s in %s", {"a.png", "/b"}, "Saved template a.png in /b"},
      {"%s%s", {"x", "y"}, "xy"},
      {"no part", {"x"}, "no part"},
      {"one %s, two %s", {"x"}, "one x, two %s"},
      {"keeps %s", {"100%s"}, "keeps 100%s"},
      {"%s", {}, "%s"},
      {"", {"x"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillIn(c.pattern, c.parts), c.expected) << c.pattern;
}

// Counts "%s" markers without overlap by searching again two bytes after each find; "%s%s" gives
// 2.
int PartCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", at + 2)) {
    ++count;
  }
  return count;
}

// A key the table names twice (for several windows) has one built-in text:
// the texts in force look a key up by section and key alone.
TEST(BuiltInTexts, EachKeyHasOneBuiltInText) {
  // Section and key are lower-cased, so entries that differ only in case count as one key.
  std::map<std::pair<std::string, std::string>, std::string_view> seen;
  for (const LanguageEntry& e : BuiltInTexts()) {
    const auto [it, added] = seen.emplace(
        std::pair{AsciiLowercase(e.section), AsciiLowercase(e.key)}, e.defaultText);
    if (!added) {
      // A later entry for the same key must carry the same text as the first.
      EXPECT_EQ(it->second, e.defaultText) << e.section << "/" << e.key;
    }
  }
}

// Each shipped translation of a text with parts keeps every "%s", so no
// file name or folder is lost from a message.
TEST(ShippedLanguages, KeepEveryPartOfATextWithParts) {
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(GLINTEX_SOURCE_DATA) / "language")) {
    if (file.path().extension() != ".jez") continue;
    const LanguageTexts texts = LanguageTextsFrom(ReadLanguageFile(file.path()));
    for (const LanguageEntry& e : BuiltInTexts()) {
      const int parts = PartCount(e.defaultText);
      if (parts == 0) continue;
      EXPECT_EQ(PartCount(texts.Text(e)), parts) << file.path().filename() << ": " << e.section << "/" << e.key;
      ++checked;
    }
  }
  // The loop must have checked at least one .jez file with at least one text that has parts, or
  // the test proves nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace glintex
