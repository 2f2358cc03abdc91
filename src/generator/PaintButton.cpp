#include "generator/PaintButton.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <stdexcept>

#include "generator/RoundedCoverage.h"
#include "picture/Canvas.h"

namespace glintex {
namespace {

// Margin of background around the picture while it is anti-aliased, so the
// filter mixes the button's edge with the background colour.
constexpr int kMargin = 10;

// The rounded rectangle over the whole picture, its right and bottom edge
// excluded, drawn as an outline only.
void OutlineButton(Canvas& canvas, int width, int height, CornerEllipse corners) {
  canvas.brush.style = BrushStyle::Clear;
  canvas.RoundRect(0, 0, width, height, corners.rx, corners.ry);
}

// M: the mask colour on the rounded rectangle and everything inside it,
// white elsewhere. The outline is centred on the edge (not inside-frame), so
// a wide border marks as much of the picture as the border will cover.
void PaintCornerMask(Bitmap& mask, int width, int height, CornerEllipse corners,
                     int borderWidth) {
  mask.Resize(width, height, 0xFFFFFF);
  Canvas canvas(mask);
  canvas.pen.color = kCornerMaskColor;
  canvas.pen.width = borderWidth;
  canvas.pen.insideFrame = false;
  OutlineButton(canvas, width, height, corners);
  const int cx = width / 2;
  const int cy = height / 2;
  canvas.brush = Brush{kCornerMaskColor, BrushStyle::Solid};
  canvas.FloodFill(cx, cy, mask.Pixel(cx, cy));
}

// Every pixel of P outside the mask takes the background colour.
void PaintOutsideCorners(Bitmap& picture, const Bitmap& mask, Color background) {
  const std::uint8_t mr = static_cast<std::uint8_t>(RedOf(kCornerMaskColor));
  const std::uint8_t mg = static_cast<std::uint8_t>(GreenOf(kCornerMaskColor));
  const std::uint8_t mb = static_cast<std::uint8_t>(BlueOf(kCornerMaskColor));
  const std::uint8_t br = static_cast<std::uint8_t>(RedOf(background));
  const std::uint8_t bg = static_cast<std::uint8_t>(GreenOf(background));
  const std::uint8_t bb = static_cast<std::uint8_t>(BlueOf(background));
  const std::size_t rowBytes = picture.Stride();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* m = mask.Row(y);
    std::uint8_t* p = picture.Row(y);
    for (std::size_t i = 0; i < rowBytes; i += 3) {
      if (m[i] == mr && m[i + 1] == mg && m[i + 2] == mb) continue;
      p[i] = br;
      p[i + 1] = bg;
      p[i + 2] = bb;
    }
  }
}

// In place, rows 1..h-2 top to bottom and columns 1..w-2 left to right: each
// channel becomes the sum of its four direct neighbours shifted right by 2.
// The neighbours above and to the left are already filtered values; the
// outermost one-pixel frame stays as it is.
void AntiAlias(Bitmap& canvas) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  if (w < 3 || h < 3) return;
  const std::size_t last = static_cast<std::size_t>(w - 1) * 3;
  for (int y = 1; y < h - 1; ++y) {
    const std::uint8_t* up = canvas.Row(y - 1);
    const std::uint8_t* down = canvas.Row(y + 1);
    std::uint8_t* row = canvas.Row(y);
    for (std::size_t i = 3; i < last; ++i) {
      const unsigned sum = up[i] + down[i] + row[i - 3] + row[i + 3];
      row[i] = static_cast<std::uint8_t>(sum >> 2);
    }
  }
}

}  // namespace

CornerEllipse CornerEllipseFor(int width, int height, int cornerX, int cornerY) {
  int xdiv = 12 - cornerX;
  if (xdiv > 11) xdiv = 300;
  int ydiv = cornerY;
  if (xdiv == 0) xdiv = 1;
  if (ydiv == 0) ydiv = 1;
  return {width / xdiv, height / ydiv};
}

std::optional<const char*> PaintButtonSettingsError(const PaintButtonSettings& s) {
  if (s.width < 1 || s.width > PaintButtonSettings::kMaxWidth) return "width must be 1 to 200 pixels";
  if (s.height < 1 || s.height > PaintButtonSettings::kMaxHeight) {
    return "height must be 1 to 150 pixels";
  }
  if (s.shift < 0 || s.shift > PaintButtonSettings::kMaxShift) return "shift must be 0 to 60";
  if (s.borderWidth < 0 || s.borderWidth > PaintButtonSettings::kMaxBorderWidth) {
    return "border width must be 0 to 50";
  }
  if (s.cornerX < 0 || s.cornerX > PaintButtonSettings::kMaxCorner) return "corner X must be 0 to 12";
  if (s.cornerY < 0 || s.cornerY > PaintButtonSettings::kMaxCorner) return "corner Y must be 0 to 12";
  if (s.styleIndex && !GradientStyleAt(*s.styleIndex)) return "no such gradient style";
  return std::nullopt;
}

Bitmap PaintButton(const PaintButtonSettings& s, Gradient& gradient) {
  PaintButtonScratch scratch;
  return PaintButton(s, gradient, scratch);
}

Bitmap PaintButton(const PaintButtonSettings& s, Gradient& gradient, PaintButtonScratch& scratch) {
  return PaintButtonAt(s, 1, gradient, scratch);
}

namespace {

// Steps 1 to 8: the gradient, the background outside the rounded corners
// and the border, at `density` times the designed size.
Bitmap PaintFace(const PaintButtonSettings& s, int density, Gradient& gradient,
                 PaintButtonScratch& scratch) {
  if (auto error = PaintButtonSettingsError(s)) throw std::invalid_argument(*error);
  if (density < 1 || density > kHighestDensity) throw std::invalid_argument("density must be 1 to 3");
  const int w = s.width * density;
  const int h = s.height * density;
  const int borderWidth = s.borderWidth * density;

  // 1. Corner divisors and 4. the corner ellipse they give, from the size the
  // button was designed at, so a denser picture has the same corners scaled.
  const CornerEllipse corners = CornerEllipseAt(s, density);

  // 2. Gradient settings; without a chosen entry the style in use stays.
  gradient.SetColorBegin(s.begin);
  gradient.SetColorEnd(s.end);
  gradient.SetShift(s.shift);
  gradient.SetReverse(s.reverse);
  if (s.styleIndex) gradient.SetStyle(*GradientStyleAt(*s.styleIndex));

  // 3. Base picture: the pattern stretched to W x H, colours never mixed.
  // StretchToSize samples the pattern pixel under each target pixel's centre,
  // floor((2x + 1) * pw / 2W), so the top row of a 25-row button takes ramp
  // entry 5 rather than 0 and the bottom row entry 250 rather than 245.
  Bitmap picture;
  if (!StretchToSize(gradient.Pattern(), w, h, picture)) {
    throw std::invalid_argument("the gradient pattern cannot be stretched to the button");
  }

  // 6. and 7. Background outside the rounded corners.
  PaintCornerMask(scratch.mask, w, h, corners, borderWidth);
  PaintOutsideCorners(picture, scratch.mask, s.background);

  // 5. and 8. The border, kept inside the picture.
  if (borderWidth != 0) {
    Canvas canvas(picture);
    canvas.pen.color = s.borderColor;
    canvas.pen.width = borderWidth;
    canvas.pen.insideFrame = true;
    OutlineButton(canvas, w, h, corners);
  }
  return picture;
}

// `picture` in the middle of `canvas`, `margin` pixels all round, each
// margin pixel repeating the nearest edge pixel of the picture.
void SurroundWithEdges(const Bitmap& picture, int margin, Bitmap& canvas) {
  const int w = picture.Width();
  const int h = picture.Height();
  canvas.Resize(w + 2 * margin, h + 2 * margin);
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint8_t* from = picture.Row(std::clamp(y - margin, 0, h - 1));
    std::uint8_t* to = canvas.Row(y);
    for (int x = 0; x < margin; ++x) std::memcpy(to + x * 3, from, 3);
    std::memcpy(to + static_cast<std::size_t>(margin) * 3, from, picture.Stride());
    const std::uint8_t* last = from + static_cast<std::size_t>(w - 1) * 3;
    for (int x = margin + w; x < canvas.Width(); ++x) std::memcpy(to + x * 3, last, 3);
  }
}

}  // namespace

CornerEllipse CornerEllipseAt(const PaintButtonSettings& s, int density) {
  CornerEllipse corners = CornerEllipseFor(s.width, s.height, s.cornerX, s.cornerY);
  corners.rx *= density;
  corners.ry *= density;
  return corners;
}

bool HasRoundedCorners(const PaintButtonSettings& s) {
  const CornerEllipse corners = CornerEllipseFor(s.width, s.height, s.cornerX, s.cornerY);
  return corners.rx > 0 && corners.ry > 0;
}

Bitmap PaintButtonAt(const PaintButtonSettings& s, int density, Gradient& gradient,
                     PaintButtonScratch& scratch) {
  Bitmap picture = PaintFace(s, density, gradient, scratch);
  const int w = picture.Width();
  const int h = picture.Height();
  const int margin = kMargin * density;

  // 9. to 11. The intermediate canvas (intermediatePicture): background all round,
  // the picture at (10, 10), optionally anti-aliased, then cut out again.
  Bitmap& intermediatePicture = scratch.intermediatePicture;
  intermediatePicture.Resize(w + 2 * margin, h + 2 * margin, s.background);
  Canvas intermediate(intermediatePicture);
  intermediate.Draw(margin, margin, picture);
  if (s.antialias) AntiAlias(intermediatePicture);
  Canvas(picture).CopyRect(Rect{0, 0, w, h}, intermediatePicture,
                           Rect{margin, margin, margin + w, margin + h});
  return picture;
}

ButtonWithAlpha PaintButtonWithAlpha(const PaintButtonSettings& s, int density, Gradient& gradient,
                                     PaintButtonScratch& scratch) {
  ButtonWithAlpha out;
  out.picture = PaintFace(s, density, gradient, scratch);
  Bitmap& picture = out.picture;
  const int w = picture.Width();
  const int h = picture.Height();

  // The pixels outside the painted corners take the button's edge colours,
  // so neither a partly covered edge pixel nor the anti-alias pass mixes in
  // the background.
  std::vector<std::uint8_t> inside = OutsideCorners(scratch);
  for (std::uint8_t& v : inside) v = static_cast<std::uint8_t>(v ^ 1);
  ExtendInsideColors(picture, inside);
  if (s.antialias) {
    const int margin = kMargin * density;
    SurroundWithEdges(picture, margin, scratch.intermediatePicture);
    AntiAlias(scratch.intermediatePicture);
    Canvas(picture).CopyRect(Rect{0, 0, w, h}, scratch.intermediatePicture,
                             Rect{margin, margin, margin + w, margin + h});
  }

  const CornerEllipse corners = CornerEllipseAt(s, density);
  out.alpha = RoundedRectCoverage(w, h, corners.rx, corners.ry);
  // What no visitor sees is one colour, the background, which compresses best.
  const std::uint8_t background[3] = {static_cast<std::uint8_t>(RedOf(s.background)),
                                      static_cast<std::uint8_t>(GreenOf(s.background)),
                                      static_cast<std::uint8_t>(BlueOf(s.background))};
  std::uint8_t* p = picture.Data();
  for (const std::uint8_t a : out.alpha) {
    if (a == 0) std::memcpy(p, background, 3);
    p += 3;
  }
  return out;
}

std::vector<std::uint8_t> OutsideCorners(const PaintButtonScratch& scratch) {
  const Bitmap& mask = scratch.mask;
  std::vector<std::uint8_t> outside(static_cast<std::size_t>(mask.Width()) *
                                    static_cast<std::size_t>(mask.Height()));
  const std::uint8_t mr = static_cast<std::uint8_t>(RedOf(kCornerMaskColor));
  const std::uint8_t mg = static_cast<std::uint8_t>(GreenOf(kCornerMaskColor));
  const std::uint8_t mb = static_cast<std::uint8_t>(BlueOf(kCornerMaskColor));
  std::size_t at = 0;
  for (int y = 0; y < mask.Height(); ++y) {
    const std::uint8_t* m = mask.Row(y);
    for (int x = 0; x < mask.Width(); ++x, m += 3) {
      outside[at++] = (m[0] == mr && m[1] == mg && m[2] == mb) ? 0 : 1;
    }
  }
  return outside;
}

}  // namespace glintex
