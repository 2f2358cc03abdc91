#pragma once
// The new-button painter: from a size, a background colour, a two-colour
// gradient, an optional border, rounded corners and an optional anti-alias
// pass it paints an empty button picture. Phases, in order: corner divisors,
// gradient settings, the stretched style pattern, the corner mask, the
// background outside the corners, the border, the anti-alias pass on a
// canvas with a 10-pixel margin of background. Cost at 200 x 150: a few
// hundred thousand byte operations; it runs on every slider move.
#include <cstdint>
#include <optional>
#include <vector>

#include "generator/Gradient.h"
#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "project/PictureDensities.h"

namespace glintex {

// Marker of the corner mask; never appears in a painted picture by itself.
inline constexpr Color kCornerMaskColor = 0xAD3FC5;

struct PaintButtonSettings {
  static constexpr int kMaxWidth = 200;
  static constexpr int kMaxHeight = 150;
  static constexpr int kMaxShift = 60;
  static constexpr int kMaxBorderWidth = 50;
  static constexpr int kMaxCorner = 12;

  int width = 100;                     // 1..kMaxWidth
  int height = 25;                     // 1..kMaxHeight
  Color background = 0xFFFFFF;         // outside the corners and the anti-alias margin
  Color begin = 0xFFFFFF;
  Color end = 0xC08000;
  std::optional<int> styleIndex;       // entry of the Style list; none keeps the style in use
  bool reverse = false;
  bool antialias = false;
  int shift = 0;                       // 0..kMaxShift percent
  int borderWidth = 0;                 // 0..kMaxBorderWidth; 0 draws no border
  Color borderColor = 0xC08000;
  int cornerX = 0;                     // 0..kMaxCorner; higher is rounder
  int cornerY = 0;                     // 0..kMaxCorner; from 2 on, higher is flatter

  friend bool operator==(const PaintButtonSettings&, const PaintButtonSettings&) = default;
};

// Width and height of the corner ellipses for a button of width x height:
// xdiv = 12 - cornerX (300 when cornerX is 0), ydiv = cornerY, a divisor of 0
// taken as 1; rx = width div xdiv, ry = height div ydiv. A 0 gives square
// corners.
struct CornerEllipse {
  int rx = 0;
  int ry = 0;
  friend bool operator==(const CornerEllipse&, const CornerEllipse&) = default;
};
CornerEllipse CornerEllipseFor(int width, int height, int cornerX, int cornerY);

// Why `settings` cannot be painted, or nothing when it can.
std::optional<const char*> PaintButtonSettingsError(const PaintButtonSettings& settings);

// Pictures the painter reuses from one repaint to the next, so that a slider
// move does not allocate and fault them in anew: the corner mask M and the
// intermediate canvas with its margin.
struct PaintButtonScratch {
  Bitmap mask;
  Bitmap intermediatePicture;
};

// Paints the button. `gradient` is the page's gradient component: it receives the
// colours, shift, reverse flag and (when an entry is chosen) the style, and
// rebuilds its pattern only for values that changed. Throws
// std::invalid_argument, leaving `gradient` untouched, when PaintButtonSettingsError
// names a fault.
Bitmap PaintButton(const PaintButtonSettings& settings, Gradient& gradient, PaintButtonScratch& scratch);
// The same with scratch pictures of its own.
Bitmap PaintButton(const PaintButtonSettings& settings, Gradient& gradient);

// The button painted again at `density` (1 to kHighestDensity) times its size:
// the border width and the corner radii (those of the designed size) scaled
// by `density` too, the margin of the anti-alias pass as well, the gradient
// stretched over the larger picture (its shift is a share of the picture, so
// it scales with it). Density 1 is PaintButton. The settings are checked at
// their designed size; throws std::invalid_argument like PaintButton and for
// a density outside 1..kHighestDensity.
Bitmap PaintButtonAt(const PaintButtonSettings& settings, int density, Gradient& gradient,
                     PaintButtonScratch& scratch);

// The corner ellipse of the design painted at `density`.
CornerEllipse CornerEllipseAt(const PaintButtonSettings& settings, int density);

// Whether the design has rounded corners: an area outside them that belongs
// to the background, not to the button.
bool HasRoundedCorners(const PaintButtonSettings& settings);

// A button for a web page, whose corners show the page behind them.
struct ButtonWithAlpha {
  Bitmap picture;
  std::vector<std::uint8_t> alpha;  // one byte a pixel, 255 opaque
};

// The button painted at `density` with see-through corners: the alpha is how
// much of each pixel the rounded shape covers (RoundedCoverage.h), so the
// corners are smooth on a page of any colour; the border and the inside are
// opaque. No pixel mixes in the background: the edge pixels keep the
// button's colours, before and after the anti-alias pass, which sees the
// button's edge repeated around it in place of the background. Pixels of
// alpha 0 hold the background colour. Throws like PaintButtonAt.
ButtonWithAlpha PaintButtonWithAlpha(const PaintButtonSettings& settings, int density,
                                     Gradient& gradient, PaintButtonScratch& scratch);

// After a paint with `scratch`: one byte per pixel of the picture, rows
// top-down, 1 where the pixel lies outside the rounded corners (it holds
// the background colour before the anti-alias pass), else 0.
std::vector<std::uint8_t> OutsideCorners(const PaintButtonScratch& scratch);

}  // namespace glintex
