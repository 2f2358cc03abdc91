#pragma once
// Turns rows of raw PNG samples, as libpng delivers them with no transform but
// de-interlacing, into 8-bit RGB rows. Every colour type and bit depth is
// handled here: 16-bit samples are scaled to 8 bits, grey and palette entries
// are looked up, alpha is composited over white. It also decides the
// picture's transparent colour from the tRNS data:
//  - grey and truecolour: the stated sample, scaled like the pixels;
//  - palette: the colour of the one entry that is fully transparent, when
//    exactly one is; other partly transparent entries are composited.
// Cost per row: one pass, no allocation.
#include <array>
#include <cstdint>
#include <optional>

#include "picture/Color.h"
#include "picture/PngChunks.h"

namespace glintex {

struct PngColorInfo {
  PngHeader header;
  std::array<std::uint8_t, 256 * 3> palette{};  // RGB triples
  int paletteCount = 0;
  std::array<std::uint8_t, 256> paletteAlpha{};  // tRNS for palette pictures
  int paletteAlphaCount = 0;
  // tRNS for grey (gray) and truecolour (red, green, blue) pictures.
  bool hasTransparentSample = false;
  std::uint16_t gray = 0, red = 0, green = 0, blue = 0;
};

class PngRowConverter {
 public:
  explicit PngRowConverter(const PngColorInfo& info);

  // `raw` holds one row as libpng stores it; `rgb` receives width * 3 bytes.
  void Convert(const std::uint8_t* raw, std::uint8_t* rgb) const;

  std::optional<Color> TransparentColor() const { return transparent_; }

 private:
  enum class Kind { Indexed, Gray16, GrayAlpha8, GrayAlpha16, Rgb8, Rgb16, Rgba8, Rgba16 };

  void BuildGrayTable(int depth);
  void BuildPaletteTable(const PngColorInfo& info);

  Kind kind_ = Kind::Indexed;
  int width_ = 0;
  int depth_ = 8;
  // Index (grey level or palette entry) to RGB, for pictures of up to 8 bits.
  std::array<std::uint8_t, 256 * 3> table_{};
  std::optional<Color> transparent_;
};

}  // namespace glintex
