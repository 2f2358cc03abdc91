// Where the export puts each button in its picture sheets.
#include "nav/PictureSheet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace glintex {
namespace {

TEST(PictureSheetTest, ButtonsOfASizeShareShelvesAndBothStatesStayTogether) {
  // Three entries of 100 x 25, entry 1 with two sub-entries of 80 x 20.
  const std::vector<SheetButton> buttons = {
      {"0", 100, 25}, {"1", 100, 25}, {"1_0", 80, 20}, {"1_1", 80, 20}, {"2", 100, 25}};
  const SheetLayout one = LayOutSheets(buttons, 1);
  ASSERT_EQ(one.sheets.size(), 1u);
  EXPECT_EQ(one.sheets[0], (SheetSize{600, 45}));
  const std::vector<SheetPlace> expected = {{"0", 0, 0, 0, 100, 25},
                                            {"1", 0, 200, 0, 100, 25},
                                            {"1_0", 0, 0, 25, 80, 20},
                                            {"1_1", 0, 160, 25, 80, 20},
                                            {"2", 0, 400, 0, 100, 25}};
  EXPECT_EQ(one.places, expected);

  // A side of 450 at density 1 holds two buttons a shelf; at density 3 the
  // same side (1350) leaves 450 CSS pixels too.
  for (const auto& [density, side] : {std::pair{1, 450}, std::pair{3, 1350}}) {
    const SheetLayout narrow = LayOutSheets(buttons, density, side);
    ASSERT_EQ(narrow.sheets.size(), 1u) << density;
    EXPECT_EQ(narrow.sheets[0], (SheetSize{400, 70})) << density;
    EXPECT_EQ(narrow.places[4], (SheetPlace{"2", 0, 0, 25, 100, 25})) << density;
    EXPECT_EQ(narrow.places[2], (SheetPlace{"1_0", 0, 0, 50, 80, 20})) << density;
  }
}

TEST(PictureSheetTest, ASheetEndsBeforeItsHeightPassesTheSideAndNothingPassesIt) {
  std::vector<SheetButton> buttons;
  for (int i = 0; i < 9; ++i) buttons.push_back({std::to_string(i), 100, 25});
  // A side of 200: one pair a shelf, eight shelves a sheet; the same at
  // density 2 with twice the side.
  for (const auto& [density, side] : {std::pair{1, 200}, std::pair{2, 400}}) {
    const SheetLayout layout = LayOutSheets(buttons, density, side);
    EXPECT_EQ(layout.sheets, (std::vector<SheetSize>{{200, 200}, {200, 25}})) << density;
    EXPECT_EQ(layout.places[7], (SheetPlace{"7", 0, 0, 175, 100, 25})) << density;
    EXPECT_EQ(layout.places[8], (SheetPlace{"8", 1, 0, 0, 100, 25})) << density;
  }
  // A pair that alone passes the side at the highest density is refused.
  EXPECT_THROW(LayOutSheets({{"0", 100, 25}}, 3, 599), std::invalid_argument);
  EXPECT_NO_THROW(LayOutSheets({{"0", 100, 25}}, 3, 600));
  EXPECT_TRUE(LayOutSheets({}, 1).sheets.empty());
}

TEST(PictureSheetTest, SheetFilesAreNamedBySheetAndDensity) {
  EXPECT_EQ(SheetFileName(0, 1, ".png"), "sheet_0.png");
  EXPECT_EQ(SheetFileName(1, 2, ".webp"), "sheet_1@2x.webp");
  const std::vector<NavItem> entries = {{"A", "", "", ""}, {"B", "", "", "", {{"C", "", "", ""}}}};
  const std::vector<SheetButton> buttons = BarSheetButtons(entries, 100, 25, 80, 20);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[2].number, "1_0");
  EXPECT_EQ(buttons[2].width, 80);
}

}  // namespace
}  // namespace glintex
