#pragma once
// A face at one pixel size and style, with the pixel metrics of the text cell,
// a cache of rendered glyphs and the HarfBuzz font that shapes text at this
// size. Rendering a glyph the first time costs a FreeType outline load and
// rasterisation; later uses are a hash lookup. Shaping advances are the
// rendered glyphs' whole-pixel advances, so shaped text lines up with the
// glyphs drawn. Not thread-safe: the program draws on one thread.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "picture/FontFace.h"

struct hb_font_t;

namespace glintex {

// Stored font heights beyond this (in pixels) are treated as this: no caption
// needs more, and a damaged value must not ask for gigabytes of glyphs.
inline constexpr int kMaxFontPixels = 1000;
// A stored height of 0 means the default font size, 12 pt at 96 dpi.
inline constexpr int kDefaultFontHeight = -16;

// The height actually drawn for a stored one: 0 becomes the default and the
// magnitude is capped at kMaxFontPixels.
constexpr int NormalizedFontHeight(int storedHeight) {
  if (storedHeight == 0) return kDefaultFontHeight;
  if (storedHeight < -kMaxFontPixels) return -kMaxFontPixels;
  return storedHeight > kMaxFontPixels ? kMaxFontPixels : storedHeight;
}

// Pixel metrics; vertical positions count down from the top of the cell.
struct FontMetrics {
  double emPixels = 0;  // size of the em square
  int ascent = 0;       // baseline row below the cell top
  int descent = 0;
  int underlineTop = 0;
  int underlineThickness = 1;
  int strikeoutTop = 0;
  int strikeoutThickness = 1;
  int CellHeight() const { return ascent + descent; }
};

// An 8-bit coverage image (0 = none, 255 = full), rows top-down, no padding.
// A colour glyph (emoji) also carries its picture, which is drawn instead of
// the text colour; its coverage is the picture's alpha.
struct Glyph {
  int left = 0;     // first column, right of the pen position
  int top = 0;      // first row, above the baseline
  int width = 0;
  int height = 0;
  int advance = 0;  // pen movement in whole pixels
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint8_t> color;  // premultiplied R, G, B, A per pixel; empty if plain
};

class SizedFont {
 public:
  // `storedHeight` follows Font::height: negative is the em height in pixels,
  // positive the cell height (ascent + descent), 0 the default. Throws
  // std::runtime_error when FreeType refuses the size.
  SizedFont(std::shared_ptr<FontFace> face, int storedHeight, bool syntheticBold,
            bool syntheticItalic);
  ~SizedFont();
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  const FontFace& Face() const { return *face_; }

  // The glyph for a code point; characters the font lacks give its notdef
  // glyph, a glyph the font cannot load an empty one. The reference stays
  // valid until the next call.
  const Glyph& GlyphFor(char32_t c);
  // The same for a glyph index of the face, as shaping gives them.
  const Glyph& GlyphAt(unsigned index);

  // The HarfBuzz font for this size, scaled in 26.6 pixels; valid until the
  // next call on another size of the same face.
  hb_font_t* Shaper();

  // Bytes of coverage held by the cache.
  std::size_t CachedBytes() const { return cachedBytes_; }

 private:
  Glyph Render(unsigned index);
  Glyph RenderColorBitmap(unsigned index);

  std::shared_ptr<FontFace> face_;  // outlives size_
  FT_Size size_ = nullptr;
  bool syntheticBold_;
  bool syntheticItalic_;
  FT_Pos boldStrength_ = 0;  // 26.6 pixels added to each glyph's width
  double strikeScale_ = 1;   // colour bitmap fonts: em pixels per strike pixel
  FontMetrics metrics_;
  std::unordered_map<unsigned, Glyph> glyphs_;  // by glyph index
  hb_font_t* shaper_ = nullptr;
  std::size_t cachedBytes_ = 0;
};

}  // namespace glintex
