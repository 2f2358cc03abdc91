// The tool table against the names other parts of the program store: each
// tool is found by its own row, its names are its alone, and its hint key
// is the language text of its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "editor/tools/ToolTable.h"
#include "lang/BuiltInTexts.h"

namespace glintex {
namespace {

TEST(ToolTableTest, EachToolIsFoundByItsRowAndItsNamesAreItsAlone) {
  std::set<std::string_view> controls, commands, glyphs;
  for (const ToolEntry& entry : ToolTable()) {
    SCOPED_TRACE(std::string(entry.controlName));
    EXPECT_EQ(&EntryOf(entry.tool), &entry);
    EXPECT_TRUE(controls.insert(entry.controlName).second);
    EXPECT_TRUE(glyphs.insert(entry.glyph).second);
    if (!entry.commandName.empty()) {
      EXPECT_TRUE(commands.insert(entry.commandName).second);
    }
  }
}

TEST(ToolTableTest, EachHintKeyNamesTheLanguageTextOfTheToolsButton) {
  const auto texts = BuiltInTexts();
  for (const ToolEntry& entry : ToolTable()) {
    SCOPED_TRACE(std::string(entry.controlName));
    const auto text = std::find_if(texts.begin(), texts.end(), [&entry](const LanguageEntry& e) {
      return e.window == "MainForm" && e.section == "Tools" && e.key == entry.hintKey;
    });
    ASSERT_NE(text, texts.end()) << entry.hintKey;
    EXPECT_EQ(text->target, std::string(entry.controlName) + ".hint");
  }
}

}  // namespace
}  // namespace glintex
