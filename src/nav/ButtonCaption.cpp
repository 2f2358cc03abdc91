/*
 * Works out where the top-left corner of a caption goes on a button picture, then draws it there
 * with a clear brush. CaptionOrigin does its arithmetic in 64 bits and clamps the result.
 * DrawCaption measures the text in the given font, places it with CaptionOrigin and draws it.
 */
#include "nav/ButtonCaption.h"

#include <algorithm>
#include <cstdint>


namespace glintex {
namespace {

// Far enough outside any picture to draw nothing, and safe to add to.
constexpr std::int64_t kFarOutside = 1 << 30;

// Values beyond plus or minus 2^30 are pinned there, so the int result can have a text size added
// to it without overflowing.
int Clamped(std::int64_t v) { return static_cast<int>(std::clamp(v, -kFarOutside, kFarOutside)); }

}  // namespace

Point CaptionOrigin(Size picture, Size text, CaptionAlign align, int margin) {
  const std::int64_t w = picture.width;
  const std::int64_t tw = text.width;
  // Each half is truncated separately. A picture 101 wide with text 10 wide gives 50 - 5 = 45, and
  // text 11 wide also gives 45. Text wider than the picture gives a negative x.
  std::int64_t x = w / 2 - tw / 2;
  if (align == CaptionAlign::Left) x = margin;
  if (align == CaptionAlign::Right) x = w - tw - margin;
  const std::int64_t y = std::int64_t{picture.height} / 2 - std::int64_t{text.height} / 2;
  return {Clamped(x), Clamped(y)};
}

void DrawCaption(Bitmap& picture, const Font& font, std::string_view caption, CaptionAlign align,
                 int margin) {
  Canvas canvas(picture);
  canvas.font = font;
  // A clear brush leaves the pixels behind the text as they were.
  canvas.brush.style = BrushStyle::Clear;
  const Point at = CaptionOrigin({picture.Width(), picture.Height()}, canvas.TextExtent(caption), align,
                                 margin);
  canvas.TextOut(at.x, at.y, caption);
}

}  // namespace glintex
