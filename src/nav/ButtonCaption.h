#pragma once
// Where a caption goes on a button picture and drawing it there: one line,
// no background, in the font's colour, cut at the picture's edges (no
// wrapping, shortening or shrinking).
#include <string_view>

#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Font.h"
#include "project/CaptionAlign.h"

namespace glintex {

// The gap between a left- or right-aligned caption and the picture's edge
// at 1x; a picture at density d keeps d times as much.
inline constexpr int kCaptionMargin = 3;

// Top-left corner of a text of size `text` on a picture of size `picture`:
// x = W / 2 - tw / 2 (Center), margin (Left) or
// W - tw - margin (Right); y = H / 2 - th / 2; divisions truncate toward zero.
Point CaptionOrigin(Size picture, Size text, CaptionAlign align, int margin = kCaptionMargin);

// Measures `caption` in `font` and draws it on `picture` at CaptionOrigin.
// Throws std::runtime_error when no font can be loaded at all.
void DrawCaption(Bitmap& picture, const Font& font, std::string_view caption, CaptionAlign align,
                 int margin = kCaptionMargin);

}  // namespace glintex
