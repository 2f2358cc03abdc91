#pragma once
// The process-wide font service behind Canvas text: resolves a Font to a face
// through fontconfig (cached per name and style, with the list of fonts that
// stand in for characters the face lacks), keeps opened faces keyed by file
// and index, a glyph cache per face, pixel size and synthetic style, and the
// layouts of recent texts, so measuring and drawing a caption again neither
// touches a font file nor shapes it again. Caches are bounded (least recently
// used first out) and everything, FreeType included, is released at exit.
// Not thread-safe: the program draws on one thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "picture/Font.h"
#include "picture/FontLookup.h"
#include "picture/SizedFont.h"
#include "picture/TextLayout.h"

namespace glintex {

class FontEngine {
 public:
  // The shared engine, created on first use. Throws std::runtime_error when
  // FreeType or fontconfig cannot start.
  static FontEngine& Shared();

  FontEngine();
  ~FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

  // The sized font that draws `font` (its name, height, bold and italic; the
  // remaining fields are drawing options). A face that cannot be opened is
  // replaced by the system's sans serif. Throws std::runtime_error when no
  // usable font exists at all.
  std::shared_ptr<SizedFont> ForFont(const Font& font);

  // The laid-out line of text in `font`, shaped, with fallback fonts for the
  // characters its face lacks. Same throws as ForFont.
  std::shared_ptr<const TextLayout> Layout(const Font& font, std::string_view utf8);

  // The font, at the em size of `primary`, that draws a character the face of
  // `font` lacks; nullptr when no installed font has it. With `emoji` an
  // emoji font that has the character comes first, and nullptr also when only
  // the face of `font` has it.
  std::shared_ptr<SizedFont> FallbackFor(const Font& font, const SizedFont& primary, char32_t c,
                                         bool emoji = false);

  // Which file and style drawing this family would use.
  FontMatch Resolve(const std::string& family, bool bold, bool italic);

  std::vector<std::string> Families() const { return lookup_.Families(); }

  // How many times a font file was opened (for tests of the caches).
  std::int64_t FaceOpens() const { return faceOpens_; }

 private:
  struct ResolvedName;
  struct CachedFace;
  struct CachedSize;
  struct CachedLayout;

  ResolvedName& ResolveCached(const std::string& family, bool bold, bool italic);
  std::shared_ptr<FontFace> OpenFace(const FontMatch& match);  // nullptr when unusable
  std::shared_ptr<SizedFont> SizeFor(const FontMatch& match,
                                     const std::shared_ptr<FontFace>& face, int storedHeight);
  // The first font of `fonts` that has `c`, at `emHeight`; nullptr if none.
  std::shared_ptr<SizedFont> FirstWith(const std::vector<FallbackFont>& fonts, char32_t c,
                                       int emHeight);

  std::shared_ptr<FreeTypeLibrary> library_;
  FontLookup lookup_;
  std::vector<ResolvedName> names_;
  std::vector<CachedFace> faces_;
  std::vector<CachedSize> sizes_;
  std::vector<CachedLayout> layouts_;
  std::shared_ptr<const std::vector<FallbackFont>> emojiFonts_;  // looked up at first use
  std::uint64_t clock_ = 0;  // use counter for least-recently-used eviction
  std::int64_t faceOpens_ = 0;
};

// Starts creating the shared engine on a thread of its own and returns at
// once, so that loading the font configuration (the longest part of a
// start) overlaps the caller's own start-up work; the first use of Shared()
// waits for it. A failure shows at that first use. Calls after the first do
// nothing.
void StartFontEngine();

// The family names of the installed fonts, sorted and each once, for the
// font lists of the program's dialogs.
std::vector<std::string> InstalledFontFamilies();

}  // namespace glintex
