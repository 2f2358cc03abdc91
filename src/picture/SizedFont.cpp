#include "picture/SizedFont.h"

#include FT_OUTLINE_H
#include FT_SIZES_H

#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace glintex {
namespace {

// A cache that grows past this is emptied before the next glyph is added, so
// a long text of many distinct large glyphs cannot take unbounded memory.
constexpr std::size_t kGlyphCacheBudget = std::size_t{8} << 20;

// Outlines only (embedded bitmaps cannot be emboldened); light hinting keeps
// the shapes true while snapping horizontal stems to whole rows.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

// Synthetic italic: shear by tan(12 degrees), in 16.16 fixed point.
constexpr FT_Fixed kItalicShear = 0x366A;

int RoundToInt(double v) { return static_cast<int>(std::lround(v)); }

// Horizontal advances for HarfBuzz: the rendered glyphs' own, in 26.6 pixels.
void ShapingAdvances(hb_font_t*, void* fontData, unsigned count, const hb_codepoint_t* glyphs,
                     unsigned glyphStride, hb_position_t* advances, unsigned advanceStride,
                     void*) {
  auto* font = static_cast<SizedFont*>(fontData);
  for (unsigned i = 0; i < count; ++i) {
    *advances = font->GlyphAt(*glyphs).advance * 64;
    glyphs = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyphs) +
                                                     glyphStride);
    advances = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advances) +
                                                advanceStride);
  }
}

// One immutable function table shared by every size; the rest of the font
// functions come from HarfBuzz's own OpenType implementation.
hb_font_funcs_t* AdvanceFuncs() {
  static hb_font_funcs_t* funcs = [] {
    hb_font_funcs_t* f = hb_font_funcs_create();
    hb_font_funcs_set_glyph_h_advances_func(f, ShapingAdvances, nullptr, nullptr);
    hb_font_funcs_make_immutable(f);
    return f;
  }();
  return funcs;
}

FontMetrics PixelMetrics(const FontDesignMetrics& d, int storedHeight) {
  const int height = NormalizedFontHeight(storedHeight);
  const double cellUnits = static_cast<double>(d.ascent) + d.descent;

  // Pixels per font unit: an em of -height pixels, or a cell of height pixels.
  const double scale = height < 0 ? -static_cast<double>(height) / d.unitsPerEm
                                  : static_cast<double>(height) / cellUnits;
  FontMetrics m;
  m.emPixels = scale * d.unitsPerEm;
  const int cell = height > 0 ? height : std::max(1, RoundToInt(cellUnits * scale));
  m.ascent = std::clamp(RoundToInt(d.ascent * scale), 0, cell);
  m.descent = cell - m.ascent;

  // Lines are kept inside the cell so they never reach past the text extent.
  const auto placeLine = [&](double topAboveBaseline, int thicknessUnits, int& top,
                             int& thickness) {
    thickness = std::clamp(RoundToInt(thicknessUnits * scale), 1, cell);
    top = std::clamp(m.ascent - RoundToInt(topAboveBaseline * scale), 0, cell - thickness);
  };
  placeLine(d.underlinePosition + d.underlineThickness / 2.0, d.underlineThickness,
            m.underlineTop, m.underlineThickness);
  placeLine(d.strikeoutPosition, d.strikeoutThickness, m.strikeoutTop, m.strikeoutThickness);
  return m;
}

// The smallest strike whose em holds `emPixels`, else the largest: scaling
// down keeps the picture sharp.
int NearestStrike(FT_Face ft, double emPixels) {
  const FT_Pos wanted = std::lround(emPixels * 64);
  int best = 0;
  for (int i = 1; i < ft->num_fixed_sizes; ++i) {
    const FT_Pos size = ft->available_sizes[i].y_ppem;
    const FT_Pos bestSize = ft->available_sizes[best].y_ppem;
    const bool fits = size >= wanted;
    const bool bestFits = bestSize >= wanted;
    if (fits ? (!bestFits || size < bestSize) : (!bestFits && size > bestSize)) best = i;
  }
  return best;
}

// Source pixels and their shares for each pixel of a line scaled from `from`
// to `to` pixels: each destination pixel averages the source area it covers.
struct AreaTap {
  int first = 0;
  std::vector<float> weights;
};

std::vector<AreaTap> AreaTaps(int from, int to) {
  std::vector<AreaTap> taps(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int d = 0; d < to; ++d) {
    const double start = d * step;
    const double end = std::min<double>(from, (d + 1) * step);
    AreaTap& tap = taps[static_cast<std::size_t>(d)];
    tap.first = std::min(from - 1, static_cast<int>(start));
    for (int s = tap.first; s < from && s < end; ++s) {
      const double share = std::min<double>(end, s + 1) - std::max<double>(start, s);
      tap.weights.push_back(static_cast<float>(std::max(0.0, share) / (end - start)));
    }
  }
  return taps;
}

// Scales a premultiplied BGRA bitmap to `width` x `height` premultiplied RGBA.
std::vector<std::uint8_t> ScaledColor(const FT_Bitmap& bm, int width, int height) {
  const int sw = static_cast<int>(bm.width);
  const int sh = static_cast<int>(bm.rows);
  const int pitch = std::abs(bm.pitch);
  const std::vector<AreaTap> across = AreaTaps(sw, width);
  const std::vector<AreaTap> down = AreaTaps(sh, height);

  // Across each source row first, then down each column.
  std::vector<float> rows(static_cast<std::size_t>(sh) * width * 4);
  for (int y = 0; y < sh; ++y) {
    const int sourceRow = bm.pitch >= 0 ? y : sh - 1 - y;
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(sourceRow) * pitch;
    float* dst = rows.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, dst += 4) {
      const AreaTap& tap = across[static_cast<std::size_t>(x)];
      float b = 0, g = 0, r = 0, a = 0;
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        const unsigned char* p = src + (tap.first + static_cast<int>(k)) * 4;
        const float w = tap.weights[k];
        b += p[0] * w;
        g += p[1] * w;
        r += p[2] * w;
        a += p[3] * w;
      }
      dst[0] = r;
      dst[1] = g;
      dst[2] = b;
      dst[3] = a;
    }
  }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const AreaTap& tap = down[static_cast<std::size_t>(y)];
    std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, dst += 4) {
      float sum[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        const float* p = rows.data() +
                         (static_cast<std::size_t>(tap.first) + k) * width * 4 +
                         static_cast<std::size_t>(x) * 4;
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * tap.weights[k];
      }
      const int alpha = std::clamp(static_cast<int>(std::lround(sum[3])), 0, 255);
      for (int c = 0; c < 3; ++c) {
        dst[c] = static_cast<std::uint8_t>(
            std::clamp(static_cast<int>(std::lround(sum[c])), 0, alpha));
      }
      dst[3] = static_cast<std::uint8_t>(alpha);
    }
  }
  return out;
}

}  // namespace

SizedFont::SizedFont(std::shared_ptr<FontFace> face, int storedHeight, bool syntheticBold,
                     bool syntheticItalic)
    : face_(std::move(face)), syntheticBold_(syntheticBold), syntheticItalic_(syntheticItalic) {
  metrics_ = PixelMetrics(face_->Design(), storedHeight);
  const FT_Face ft = face_->Handle();
  if (FT_New_Size(ft, &size_) != 0) {
    size_ = nullptr;
    throw std::runtime_error("out of memory while preparing a font size");
  }
  bool sized = FT_Activate_Size(size_) == 0;
  if (sized && face_->IsColorBitmap()) {
    // Colour bitmaps have no outlines to embolden or slant; they are drawn
    // from one strike, scaled to the em.
    syntheticBold_ = false;
    syntheticItalic_ = false;
    const int strike = NearestStrike(ft, metrics_.emPixels);
    sized = FT_Select_Size(ft, strike) == 0;
    const double strikePixels = static_cast<double>(ft->available_sizes[strike].y_ppem) / 64.0;
    strikeScale_ = strikePixels > 0 ? metrics_.emPixels / strikePixels : 1.0;
  } else if (sized) {
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
    // FreeType draws nothing smaller than a one-pixel em; tiny cells use that.
    request.height = std::max<FT_Long>(64, std::lround(metrics_.emPixels * 64));
    sized = FT_Request_Size(ft, &request) == 0;
  }
  if (!sized) {
    FT_Done_Size(size_);
    throw std::runtime_error("the font cannot be drawn at a height of " +
                             std::to_string(storedHeight));
  }
  // Emboldening widens strokes by about a 24th of the em, at least a pixel,
  // rounded to whole pixels so advances stay whole.
  boldStrength_ = syntheticBold_ ? 64 * std::max(1, RoundToInt(metrics_.emPixels / 24)) : 0;

  // Positions from the font's layout tables (kerning, mark anchors) scale to
  // the em in 26.6 pixels; advances are overridden by the rendered ones.
  // Fonts without OpenType tables (Type 1, bare CFF) have nothing to shape
  // with; FreeType maps their characters and measures their glyphs.
  hb_font_t* design = nullptr;
  if (FT_IS_SFNT(ft)) {
    design = hb_font_create(face_->ShapingFace());
  } else {
    design = hb_ft_font_create_referenced(ft);
    hb_ft_font_set_load_flags(design, kLoadFlags);
  }
  const int scale = std::max(64, RoundToInt(metrics_.emPixels * 64));
  hb_font_set_scale(design, scale, scale);
  shaper_ = hb_font_create_sub_font(design);
  hb_font_destroy(design);  // the sub-font keeps its parent
  hb_font_set_funcs(shaper_, AdvanceFuncs(), this, nullptr);
}

SizedFont::~SizedFont() {
  hb_font_destroy(shaper_);
  if (size_ != nullptr) FT_Done_Size(size_);
}

hb_font_t* SizedFont::Shaper() {
  // FreeType-backed shaping measures through the face's active size.
  FT_Activate_Size(size_);
  return shaper_;
}

const Glyph& SizedFont::GlyphFor(char32_t c) {
  return GlyphAt(FT_Get_Char_Index(face_->Handle(), c));  // 0, the notdef glyph, when missing
}

const Glyph& SizedFont::GlyphAt(unsigned index) {
  if (auto it = glyphs_.find(index); it != glyphs_.end()) return it->second;
  if (cachedBytes_ > kGlyphCacheBudget) {
    glyphs_.clear();
    cachedBytes_ = 0;
  }
  Glyph g = face_->IsColorBitmap() ? RenderColorBitmap(index) : Render(index);
  cachedBytes_ += g.coverage.size() + g.color.size() + sizeof(Glyph);
  return glyphs_.emplace(index, std::move(g)).first->second;
}

Glyph SizedFont::Render(unsigned index) {
  const FT_Face ft = face_->Handle();
  Glyph g;
  if (FT_Activate_Size(size_) != 0) return g;
  FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
  FT_Set_Transform(ft, syntheticItalic_ ? &shear : nullptr, nullptr);

  const FT_Int32 flags = kLoadFlags;
  if (FT_Load_Glyph(ft, index, flags) != 0 && (index == 0 || FT_Load_Glyph(ft, 0, flags) != 0)) {
    return g;
  }
  FT_GlyphSlot slot = ft->glyph;
  FT_Pos advance = slot->advance.x;
  if (syntheticBold_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_EmboldenXY(&slot->outline, boldStrength_, 0);
    advance += boldStrength_;
  }
  g.advance = static_cast<int>((advance + 32) >> 6);
  if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return g;
  }

  const FT_Bitmap& bm = slot->bitmap;
  if (bm.buffer == nullptr || bm.rows == 0 || bm.width == 0 ||
      (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO)) {
    return g;
  }
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  const int pitch = std::abs(bm.pitch);
  const int grays = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
  for (int y = 0; y < g.height; ++y) {
    // A negative pitch stores the rows bottom-up.
    const int sourceRow = bm.pitch >= 0 ? y : g.height - 1 - y;
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(sourceRow) * pitch;
    std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
      for (int x = 0; x < g.width; ++x) {
        dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
      }
    } else if (grays == 255) {
      std::copy(src, src + g.width, dst);
    } else {
      for (int x = 0; x < g.width; ++x) {
        dst[x] = static_cast<std::uint8_t>(std::min(255, src[x] * 255 / grays));
      }
    }
  }
  return g;
}

Glyph SizedFont::RenderColorBitmap(unsigned index) {
  const FT_Face ft = face_->Handle();
  Glyph g;
  if (FT_Activate_Size(size_) != 0) return g;
  FT_Set_Transform(ft, nullptr, nullptr);
  if (FT_Load_Glyph(ft, index, FT_LOAD_COLOR) != 0 &&
      (index == 0 || FT_Load_Glyph(ft, 0, FT_LOAD_COLOR) != 0)) {
    return g;
  }
  const FT_GlyphSlot slot = ft->glyph;
  g.advance = RoundToInt(static_cast<double>(slot->advance.x) / 64.0 * strikeScale_);
  const FT_Bitmap& bm = slot->bitmap;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP || bm.pixel_mode != FT_PIXEL_MODE_BGRA ||
      bm.buffer == nullptr || bm.rows == 0 || bm.width == 0) {
    return g;
  }
  g.width = std::max(1, RoundToInt(bm.width * strikeScale_));
  g.height = std::max(1, RoundToInt(bm.rows * strikeScale_));
  g.left = RoundToInt(slot->bitmap_left * strikeScale_);
  g.top = RoundToInt(slot->bitmap_top * strikeScale_);
  g.color = ScaledColor(bm, g.width, g.height);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
  for (std::size_t i = 0; i < g.coverage.size(); ++i) g.coverage[i] = g.color[i * 4 + 3];
  return g;
}

}  // namespace glintex
