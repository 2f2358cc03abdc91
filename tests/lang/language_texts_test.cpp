#include "lang/LanguageTexts.h"

#include <gtest/gtest.h>

namespace glintex {
namespace {

TEST(LanguageTexts, BuiltInDefaultsKeepTheirExactSpelling) {
  LanguageTexts texts;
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts.Text(c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
}

TEST(LanguageTexts, OverridesMatchWithoutCaseAndMayBeEmpty) {
  LanguageTexts texts;
  texts.SetOverride("NAVIGATE", "back", "Zurück");
  texts.SetOverride("Navigationnext", "Aligncenter", "");
  EXPECT_EQ(texts.Text("Navigate", "Back"), "Zurück");
  EXPECT_EQ(texts.Text("Navigationnext", "Aligncenter"), "");
  EXPECT_EQ(texts.Text("Navigate", "Next"), "Next");
  texts.ClearOverrides();
  EXPECT_EQ(texts.Text("Navigate", "Back"), "Back");
}

TEST(LanguageTexts, UnknownKeysGiveTheFallback) {
  LanguageTexts texts;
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
      EXPECT_EQ(e.target, "workshopBackButton wizardBackButton");
    }
  }
  EXPECT_TRUE(foundBack);
  EXPECT_EQ(BuiltInTextsOf("EntryDialog").front().defaultText, "Add Button");
}

}  // namespace
}  // namespace glintex
