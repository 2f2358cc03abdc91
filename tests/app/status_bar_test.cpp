/*
 * Checks that StatusPanelAt finds the panel under an x position from kStatusPanelWidths, with x
 * left of 0 giving panel 0, x past the end giving the last panel, and no widths giving -1.
 */
#include "app/StatusBar.h"

#include <gtest/gtest.h>

namespace glintex {
namespace {

TEST(StatusBar, PanelUnderTheMouse) {
  const struct {
    int x;
    int panel;
  } cases[] = {{0, 0}, {149, 0}, {150, 1}, {299, 1}, {300, 2}, {599, 2},
               {600, 3}, {799, 3}, {5000, 3}, {-3, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatusPanelAt(kStatusPanelWidths, c.x), c.panel) << "x=" << c.x;
  }
  EXPECT_EQ(StatusPanelAt({}, 10), -1);
}

}  // namespace
}  // namespace glintex
