#include "picture/FontFace.h"

#include FT_TRUETYPE_TABLES_H

#include <hb-ft.h>

#include <stdexcept>
#include <utility>

namespace glintex {
namespace {

// The em in font units. FreeType leaves it 0 for bitmap-only faces; their
// header table still has it, and their metric tables count in it.
int UnitsPerEm(FT_Face face) {
  if (face->units_per_EM != 0) return face->units_per_EM;
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  return head != nullptr ? head->Units_Per_EM : 0;
}

FontDesignMetrics ReadDesignMetrics(FT_Face face) {
  FontDesignMetrics m;
  m.unitsPerEm = UnitsPerEm(face);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool hasOs2 = os2 != nullptr && os2->version != 0xFFFF;

  // The cell: the Windows ascent and descent where the font has them (they
  // bound every glyph), else the typographic values, else the bounding box.
  if (hasOs2 && os2->usWinAscent + os2->usWinDescent > 0) {
    m.ascent = os2->usWinAscent;
    m.descent = os2->usWinDescent;
  } else if (face->ascender - face->descender > 0) {
    m.ascent = face->ascender;
    m.descent = -face->descender;
  } else if (face->bbox.yMax - face->bbox.yMin > 0) {
    m.ascent = static_cast<int>(face->bbox.yMax);
    m.descent = static_cast<int>(-face->bbox.yMin);
  } else {
    m.ascent = m.unitsPerEm * 4 / 5;
    m.descent = m.unitsPerEm - m.ascent;
  }

  m.underlineThickness = face->underline_thickness > 0 ? face->underline_thickness
                                                      : m.unitsPerEm / 14;
  m.underlinePosition = face->underline_position != 0 ? face->underline_position
                                                      : -m.unitsPerEm / 8;
  if (hasOs2 && os2->yStrikeoutSize > 0) {
    m.strikeoutThickness = os2->yStrikeoutSize;
    m.strikeoutPosition = os2->yStrikeoutPosition;
  } else {
    m.strikeoutThickness = m.underlineThickness;
    m.strikeoutPosition = m.unitsPerEm * 3 / 10;
  }
  return m;
}

}  // namespace

FontFace::FontFace(std::shared_ptr<FreeTypeLibrary> library, const std::string& path,
                   int index)
    : library_(std::move(library)) {
  if (FT_New_Face(library_->Handle(), path.c_str(), index, &face_) != 0) {
    face_ = nullptr;
    throw std::runtime_error("the font file \"" + path + "\" could not be opened");
  }
  // Colour bitmap fonts (emoji) are drawn from their nearest strike, scaled.
  const bool colorStrikes = FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_);
  if ((!FT_IS_SCALABLE(face_) && !colorStrikes) || UnitsPerEm(face_) < 16) {
    FT_Done_Face(face_);
    face_ = nullptr;
    throw std::runtime_error("the font file \"" + path + "\" holds no scalable font");
  }
  design_ = ReadDesignMetrics(face_);
  shapingFace_ = hb_ft_face_create_referenced(face_);
}

FontFace::~FontFace() {
  if (shapingFace_ != nullptr) hb_face_destroy(shapingFace_);
  if (face_ != nullptr) FT_Done_Face(face_);
}

}  // namespace glintex
