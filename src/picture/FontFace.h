#pragma once
// One opened font file (FT_Face) with the design metrics the program lays
// text out by and the HarfBuzz face that shapes text in it. Opening reads the
// file's tables; keep faces cached rather than reopening them for every
// caption.
#include <memory>
#include <string>

#include "picture/FreeTypeLibrary.h"

struct hb_face_t;

namespace glintex {

// Vertical metrics in font units; distances above the baseline are positive.
struct FontDesignMetrics {
  int unitsPerEm = 1000;
  int ascent = 800;    // top of the text cell above the baseline
  int descent = 200;   // bottom of the text cell below the baseline
  int underlinePosition = -100;  // centre of the underline (negative: below)
  int underlineThickness = 50;
  int strikeoutPosition = 250;   // top of the strike-out stroke
  int strikeoutThickness = 50;
};

class FontFace {
 public:
  // Opens face `index` of the file. Throws std::runtime_error when the file
  // cannot be read, is not a font, or holds neither scalable outlines nor
  // colour bitmaps.
  FontFace(std::shared_ptr<FreeTypeLibrary> library, const std::string& path, int index);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  FT_Face Handle() const { return face_; }
  const FontDesignMetrics& Design() const { return design_; }
  hb_face_t* ShapingFace() const { return shapingFace_; }
  bool HasCharacter(char32_t c) const { return FT_Get_Char_Index(face_, c) != 0; }
  // Glyphs are colour pictures at fixed sizes (emoji fonts), not outlines.
  bool IsColorBitmap() const { return !FT_IS_SCALABLE(face_); }

 private:
  std::shared_ptr<FreeTypeLibrary> library_;  // outlives the face
  FT_Face face_ = nullptr;
  hb_face_t* shapingFace_ = nullptr;  // reads its tables through face_
  FontDesignMetrics design_;
};

}  // namespace glintex
