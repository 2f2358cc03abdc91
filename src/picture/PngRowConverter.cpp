/*
 * Turns one row of raw PNG samples into 8-bit RGB. The constructor chooses a Kind from the colour
 * type and bit depth. Grey of up to 8 bits and palette pictures share the Indexed path through a
 * 256-entry RGB table; 8-bit grey maps each level to itself. The constructor also works out
 * transparent_ from the tRNS values, scaled or looked up the same way the pixels are, so that a
 * converted transparent pixel equals transparent_. Convert then only dispatches on kind_ for each
 * row, and it reads width_ and depth_ as they were set at construction.
 */
#include "picture/PngRowConverter.h"

#include <cstring>

namespace glintex {
namespace {

using U8 = std::uint8_t;

// Rounds to nearest: 65535 gives 255 and 32768 gives 128. v * 255 fits in 32 bits.
inline U8 Scale16(unsigned v) { return static_cast<U8>((v * 255u + 32767u) / 65535u); }

// Blends over white with rounding, c·a/255 + 255·(255−a)/255: c = 0 with a = 128 gives 127, and
// any colour with a = 0 gives 255.
inline U8 Over8(unsigned c, unsigned a) {
  return static_cast<U8>((c * a + 255u * (255u - a) + 127u) / 255u);
}

// 64-bit arithmetic, because the blend reaches 65535² and is then multiplied by 255.
inline U8 Over16(std::uint64_t c, std::uint64_t a) {
  constexpr std::uint64_t kMax2 = 65535ull * 65535ull;
  const std::uint64_t mixed = c * a + 65535ull * (65535ull - a);
  return static_cast<U8>((mixed * 255ull + kMax2 / 2) / kMax2);
}

// PNG stores 16-bit samples big-endian.
inline unsigned Be16(const U8* p) { return (unsigned{p[0]} << 8) | p[1]; }

}  // namespace

PngRowConverter::PngRowConverter(const PngColorInfo& info)
    : width_(info.header.size.width), depth_(info.header.bitDepth) {
  const int type = info.header.colorType;
  const bool deep = depth_ == 16;
  switch (type) {
    case 0:
      if (deep) {
        kind_ = Kind::Gray16;
        // Scaled like the pixels, so a matching pixel converts to exactly this colour.
        if (info.hasTransparentSample) transparent_ = MakeColor(Scale16(info.gray), Scale16(info.gray), Scale16(info.gray));
      } else {
        kind_ = Kind::Indexed;
        BuildGrayTable(depth_);
        // A sample beyond the bit depth matches no pixel, so it marks nothing.
        if (info.hasTransparentSample && info.gray < (1u << depth_)) {
          const U8* t = &table_[info.gray * 3u];
          transparent_ = MakeColor(t[0], t[1], t[2]);
        }
      }
      break;
    case 2:
      kind_ = deep ? Kind::Rgb16 : Kind::Rgb8;
      if (info.hasTransparentSample) {
        if (deep) {
          transparent_ = MakeColor(Scale16(info.red), Scale16(info.green), Scale16(info.blue));
        } else if (info.red < 256 && info.green < 256 && info.blue < 256) {
          transparent_ = MakeColor(info.red, info.green, info.blue);
        }
      }
      break;
    case 3:
      kind_ = Kind::Indexed;
      BuildPaletteTable(info);
      break;
    case 4: kind_ = deep ? Kind::GrayAlpha16 : Kind::GrayAlpha8; break;
    // Colour type 6, and any other value.
    default: kind_ = deep ? Kind::Rgba16 : Kind::Rgba8; break;
  }
}

void PngRowConverter::BuildGrayTable(int depth) {
  // Spreads the levels evenly over 0..255: depth 2 gives 0, 85, 170 and 255.
  const unsigned max = (1u << depth) - 1u;
  for (unsigned v = 0; v <= max; ++v) {
    const U8 g = static_cast<U8>(v * 255u / max);
    table_[v * 3] = table_[v * 3 + 1] = table_[v * 3 + 2] = g;
  }
}

void PngRowConverter::BuildPaletteTable(const PngColorInfo& info) {
  // Entries beyond the palette stay black, so a stray index reads safely.
  std::memcpy(table_.data(), info.palette.data(), static_cast<std::size_t>(info.paletteCount) * 3);
  int clearEntry = -1;
  int clearCount = 0;
  // tRNS may list fewer entries than the palette; entries it leaves out stay opaque.
  for (int i = 0; i < info.paletteAlphaCount && i < info.paletteCount; ++i) {
    if (info.paletteAlpha[i] == 0) {
      clearEntry = i;
      ++clearCount;
    }
  }
  // With two or more fully transparent entries there is no single key, and all of them are
  // composited to white.
  const int keyEntry = clearCount == 1 ? clearEntry : -1;
  for (int i = 0; i < info.paletteAlphaCount && i < info.paletteCount; ++i) {
    const unsigned a = info.paletteAlpha[i];
    // The key entry keeps its own colour, so the pixels using it still equal transparent_.
    if (a == 255 || i == keyEntry) continue;
    for (int c = 0; c < 3; ++c) table_[i * 3 + c] = Over8(table_[i * 3 + c], a);
  }
  if (keyEntry >= 0) {
    const U8* t = &table_[keyEntry * 3];
    transparent_ = MakeColor(t[0], t[1], t[2]);
  }
}

void PngRowConverter::Convert(const U8* raw, U8* rgb) const {
  const int w = width_;
  switch (kind_) {
    case Kind::Indexed: {
      if (depth_ == 8) {
        // Every byte is a valid index, because the table has 256 entries.
        for (int x = 0; x < w; ++x) std::memcpy(rgb + x * 3, &table_[raw[x] * 3u], 3);
        break;
      }
      // Sub-byte samples are packed from the high bits down.
      const unsigned mask = (1u << depth_) - 1u;
      for (int x = 0; x < w; ++x) {
        const int bit = x * depth_;
        // Depth 4, x = 3: bit 12, so byte 1, shifted by 0, which gives the low nibble.
        const unsigned index = (raw[bit >> 3] >> (8 - depth_ - (bit & 7))) & mask;
        std::memcpy(rgb + x * 3, &table_[index * 3], 3);
      }
      break;
    }
    case Kind::Gray16:
      for (int x = 0; x < w; ++x) rgb[x * 3] = rgb[x * 3 + 1] = rgb[x * 3 + 2] = Scale16(Be16(raw + x * 2));
      break;
    case Kind::GrayAlpha8:
      for (int x = 0; x < w; ++x) {
        const U8 g = Over8(raw[x * 2], raw[x * 2 + 1]);
        rgb[x * 3] = rgb[x * 3 + 1] = rgb[x * 3 + 2] = g;
      }
      break;
    case Kind::GrayAlpha16:
      for (int x = 0; x < w; ++x) {
        const U8 g = Over16(Be16(raw + x * 4), Be16(raw + x * 4 + 2));
        rgb[x * 3] = rgb[x * 3 + 1] = rgb[x * 3 + 2] = g;
      }
      break;
    case Kind::Rgb8: std::memcpy(rgb, raw, static_cast<std::size_t>(w) * 3); break;
    case Kind::Rgb16:
      // Works per sample rather than per pixel: 3·w big-endian samples.
      for (int i = 0; i < w * 3; ++i) rgb[i] = Scale16(Be16(raw + i * 2));
      break;
    case Kind::Rgba8:
      for (int x = 0; x < w; ++x) {
        const U8* p = raw + x * 4;
        rgb[x * 3] = Over8(p[0], p[3]);
        rgb[x * 3 + 1] = Over8(p[1], p[3]);
        rgb[x * 3 + 2] = Over8(p[2], p[3]);
      }
      break;
    case Kind::Rgba16:
      for (int x = 0; x < w; ++x) {
        // Eight bytes per pixel; the alpha sample is the last.
        const U8* p = raw + x * 8;
        const unsigned a = Be16(p + 6);
        rgb[x * 3] = Over16(Be16(p), a);
        rgb[x * 3 + 1] = Over16(Be16(p + 2), a);
        rgb[x * 3 + 2] = Over16(Be16(p + 4), a);
      }
      break;
  }
}

}  // namespace glintex
