#include "picture/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace glintex {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

const char* AsChars(const FcChar8* s) { return reinterpret_cast<const char*>(s); }

int CompareIgnoringCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Names that differ only in case keep a fixed order, so equal names end up
// next to each other for std::unique.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const int c = CompareIgnoringCase(a, b);
  return c != 0 ? c < 0 : a < b;
}

// Fills `match` from a matched or prepared pattern; false without a file.
bool ReadMatch(FcPattern* found, bool bold, bool italic, FontMatch& match) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch) return false;
  match.path = AsChars(file);
  int index = 0;
  if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) match.index = index;
  FcChar8* foundFamily = nullptr;
  if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch) {
    match.family = AsChars(foundFamily);
  }
  // The usual configuration marks a face it wants emboldened or slanted (and
  // then reports the asked-for weight and slant); without those rules the
  // face's own weight and slant tell.
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(found, FC_SLANT, 0, &slant);
  FcBool embolden = FcFalse;
  FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
  FcMatrix* matrix = nullptr;
  const bool slanted = FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch &&
                       matrix != nullptr && matrix->xy != 0;
  match.syntheticBold = bold && (embolden == FcTrue || weight < FC_WEIGHT_DEMIBOLD);
  match.syntheticItalic = italic && (slanted || slant == FC_SLANT_ROMAN);
  return true;
}

}  // namespace

struct FontLookup::Config {
  FcConfig* handle = nullptr;
  ~Config() {
    if (handle != nullptr) FcConfigDestroy(handle);
  }
};

FontLookup::FontLookup() : config_(std::make_unique<Config>()) {
  config_->handle = FcInitLoadConfigAndFonts();
  if (config_->handle == nullptr) {
    throw std::runtime_error("the font configuration (fontconfig) could not be loaded");
  }
}

FontLookup::~FontLookup() = default;

namespace {

// The query for a family and style, with the configuration's substitutions.
PatternPtr Query(FcConfig* config, const std::string& family, bool bold, bool italic,
                 const char* language = nullptr) {
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) throw std::runtime_error("out of memory while looking up a font");
  // The family is added as a plain value, not parsed, so characters such as
  // ':' or '-' in a stored name cannot change the query.
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Outline fonts only: bitmap fonts cannot be drawn at any size or emboldened.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (language != nullptr) {
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
  }
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

}  // namespace

FontMatch FontLookup::Match(const std::string& family, bool bold, bool italic) const {
  const PatternPtr pattern = Query(config_->handle, family, bold, italic);
  FcResult result = FcResultNoMatch;
  PatternPtr found(FcFontMatch(config_->handle, pattern.get(), &result));
  FontMatch match;
  if (!found || !ReadMatch(found.get(), bold, italic, match)) {
    throw std::runtime_error("no font is installed that could draw \"" + family + "\"");
  }
  return match;
}

namespace {

// The fonts of a sorted match, each adding characters the ones before it
// lack; scalable ones only (fontconfig counts colour bitmap fonts as such).
std::vector<FallbackFont> SortedFonts(FcConfig* config, const PatternPtr& pattern, bool bold,
                                      bool italic) {
  FcResult result = FcResultNoMatch;
  FontSetPtr sorted(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
  std::vector<FallbackFont> fonts;
  if (!sorted) return fonts;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcBool scalable = FcFalse;
    FcCharSet* charset = nullptr;
    if (FcPatternGetBool(sorted->fonts[i], FC_SCALABLE, 0, &scalable) != FcResultMatch ||
        scalable != FcTrue ||
        FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
        charset == nullptr) {
      continue;
    }
    PatternPtr prepared(FcFontRenderPrepare(config, pattern.get(), sorted->fonts[i]));
    FallbackFont font;
    if (!prepared || !ReadMatch(prepared.get(), bold, italic, font.match)) continue;
    font.coverage = std::shared_ptr<const FcCharSet>(
        FcCharSetCopy(charset),
        [](const FcCharSet* c) { FcCharSetDestroy(const_cast<FcCharSet*>(c)); });
    fonts.push_back(std::move(font));
  }
  return fonts;
}

}  // namespace

std::vector<FallbackFont> FontLookup::FallbackFonts(const std::string& family, bool bold,
                                                    bool italic) const {
  return SortedFonts(config_->handle, Query(config_->handle, family, bold, italic), bold,
                     italic);
}

std::vector<FallbackFont> FontLookup::EmojiFonts() const {
  // "und-zsye" is the language tag of emoji text; the usual configuration
  // asks for colour fonts when it sees it.
  return SortedFonts(config_->handle, Query(config_->handle, "emoji", false, false, "und-zsye"),
                     false, false);
}

bool FallbackFont::Covers(char32_t c) const {
  return coverage != nullptr && FcCharSetHasChar(coverage.get(), c) == FcTrue;
}

std::vector<std::string> FontLookup::Families() const {
  PatternPtr pattern(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  if (!pattern || !objects) throw std::runtime_error("out of memory while listing fonts");
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FontSetPtr set(
      FcFontList(config_->handle, pattern.get(), objects.get()));

  std::vector<std::string> names;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* name = nullptr;
      // A face may carry several family names (e.g. "DejaVu Sans" and
      // "DejaVu Sans Condensed"); each of them can be asked for by name.
      for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
           ++n) {
        if (name != nullptr && name[0] != 0) names.emplace_back(AsChars(name));
      }
    }
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace glintex
