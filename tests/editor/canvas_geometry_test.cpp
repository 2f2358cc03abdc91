#include <gtest/gtest.h>

#include "editor/CanvasGeometry.h"

namespace glintex {
namespace {

TEST(CanvasGeometry, TheLongerSideBecomes450AndTheOtherIsTruncated) {
  struct Case {
    int width, height;
    Size canvas;
    double zoom;
  };
  const Case cases[] = {
      {100, 25, {450, 112}, 4.5},    // 112.5 truncated
      {25, 100, {112, 450}, 4.5},
      {100, 100, {450, 450}, 4.5},
      {200, 150, {450, 337}, 2.25},
      {900, 300, {450, 150}, 0.5},   // larger than the canvas: reduced
      {1, 1, {450, 450}, 450.0},
      {2000, 1, {450, 1}, 0.225},    // would truncate to 0: kept at one pixel
      {0, 0, {0, 0}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    const CanvasZoom zoom = ZoomFor(c.width, c.height);
    EXPECT_EQ(zoom.size, c.canvas);
    EXPECT_DOUBLE_EQ(zoom.ZoomScale, c.zoom);
  }
}

TEST(CanvasGeometry, WideCanvasesAreCentredAndOthersHangFromTopOne) {
  EXPECT_EQ(CanvasPlacement({450, 112}, {565, 452}, true), (Point{57, 170}));
  EXPECT_EQ(CanvasPlacement({450, 450}, {565, 452}, false), (Point{57, 1}));
  EXPECT_EQ(CanvasPlacement({112, 450}, {565, 300}, false), (Point{226, 1}));
  // A panel smaller than the canvas: offsets halved toward zero.
  EXPECT_EQ(CanvasPlacement({450, 112}, {445, 100}, true), (Point{-2, -6}));
}

}  // namespace
}  // namespace glintex
