#include "picture/FontEngine.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>

namespace glintex {
namespace {

// Enough for every font and size a project and the text tool use at once.
constexpr std::size_t kMaxNames = 64;
constexpr std::size_t kMaxFaces = 16;
constexpr std::size_t kMaxSizes = 32;
// A page of captions in two fonts, with room to spare.
constexpr std::size_t kMaxLayouts = 64;

// The family asked for when a face cannot be used.
constexpr const char* kFallbackFamily = "sans-serif";

// Drops the least recently used entry that `removable` allows, if over `limit`.
template <typename Entry, typename Pred>
void TrimLeastRecent(std::vector<Entry>& entries, std::size_t limit, Pred removable) {
  while (entries.size() > limit) {
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (removable(*it) && (oldest == entries.end() || it->lastUse < oldest->lastUse)) {
        oldest = it;
      }
    }
    if (oldest == entries.end()) return;
    entries.erase(oldest);
  }
}

}  // namespace

struct FontEngine::ResolvedName {
  std::string family;
  bool bold;
  bool italic;
  FontMatch match;
  std::uint64_t lastUse;
  // Filled the first time a character of this family needs a fallback.
  std::shared_ptr<const std::vector<FallbackFont>> fallbacks;
};

struct FontEngine::CachedFace {
  std::string path;
  int index;
  std::shared_ptr<FontFace> face;
  std::uint64_t lastUse;
};

struct FontEngine::CachedSize {
  std::string path;
  int index;
  int height;
  bool syntheticBold;
  bool syntheticItalic;
  std::shared_ptr<SizedFont> font;
  std::uint64_t lastUse;
};

struct FontEngine::CachedLayout {
  std::shared_ptr<SizedFont> primary;
  std::string family;
  bool bold;
  bool italic;
  std::string text;
  std::shared_ptr<const TextLayout> layout;
  std::uint64_t lastUse;
};

FontEngine& FontEngine::Shared() {
  static FontEngine engine;
  return engine;
}

void StartFontEngine() {
  // Static, so the thread is waited for at exit; the engine's own static
  // initialisation makes any other first use wait until it is complete.
  static const std::future<void> started = std::async(std::launch::async, [] {
    try {
      FontEngine::Shared();
    } catch (...) {
      // Reported by the first real use, which tries again.
    }
  });
}

FontEngine::FontEngine() : library_(std::make_shared<FreeTypeLibrary>()) {}

// Sizes go before faces and faces before the library (members are destroyed in
// reverse order, and each holds a reference to what it needs).
FontEngine::~FontEngine() = default;

FontEngine::ResolvedName& FontEngine::ResolveCached(const std::string& family, bool bold,
                                                    bool italic) {
  ++clock_;
  for (ResolvedName& n : names_) {
    if (n.bold == bold && n.italic == italic && n.family == family) {
      n.lastUse = clock_;
      return n;
    }
  }
  names_.push_back({family, bold, italic, lookup_.Match(family, bold, italic), clock_, nullptr});
  TrimLeastRecent(names_, kMaxNames, [&](const ResolvedName& n) { return n.lastUse != clock_; });
  return names_.back();
}

FontMatch FontEngine::Resolve(const std::string& family, bool bold, bool italic) {
  return ResolveCached(family, bold, italic).match;
}

std::shared_ptr<FontFace> FontEngine::OpenFace(const FontMatch& match) {
  ++clock_;
  for (CachedFace& f : faces_) {
    if (f.index == match.index && f.path == match.path) {
      f.lastUse = clock_;
      return f.face;
    }
  }
  ++faceOpens_;
  std::shared_ptr<FontFace> face;
  try {
    face = std::make_shared<FontFace>(library_, match.path, match.index);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  faces_.push_back({match.path, match.index, face, clock_});
  // A face still used by a cached size stays open.
  TrimLeastRecent(faces_, kMaxFaces, [&](const CachedFace& f) {
    return f.lastUse != clock_ && f.face.use_count() == 1;
  });
  return face;
}

std::shared_ptr<SizedFont> FontEngine::SizeFor(const FontMatch& match,
                                               const std::shared_ptr<FontFace>& face,
                                               int storedHeight) {
  const int height = NormalizedFontHeight(storedHeight);
  ++clock_;
  for (CachedSize& s : sizes_) {
    if (s.height == height && s.index == match.index &&
        s.syntheticBold == match.syntheticBold && s.syntheticItalic == match.syntheticItalic &&
        s.path == match.path) {
      s.lastUse = clock_;
      return s.font;
    }
  }
  auto font = std::make_shared<SizedFont>(face, height, match.syntheticBold,
                                          match.syntheticItalic);
  sizes_.push_back({match.path, match.index, height, match.syntheticBold,
                    match.syntheticItalic, font, clock_});
  TrimLeastRecent(sizes_, kMaxSizes, [&](const CachedSize& s) { return s.lastUse != clock_; });
  return font;
}

std::shared_ptr<SizedFont> FontEngine::ForFont(const Font& font) {
  const FontMatch match = ResolveCached(font.name, font.bold, font.italic).match;
  if (auto face = OpenFace(match)) return SizeFor(match, face, font.height);

  // The file fontconfig named is unusable (damaged, removed, bitmap only):
  // draw with the system's sans serif and remember that for this name.
  const FontMatch fallback = lookup_.Match(kFallbackFamily, font.bold, font.italic);
  auto face = fallback == match ? nullptr : OpenFace(fallback);
  if (!face) {
    throw std::runtime_error("no usable font is installed to draw \"" + font.name + "\"");
  }
  for (ResolvedName& n : names_) {
    if (n.match == match) n.match = fallback;
  }
  return SizeFor(fallback, face, font.height);
}

std::shared_ptr<SizedFont> FontEngine::FirstWith(const std::vector<FallbackFont>& fonts,
                                                 char32_t c, int emHeight) {
  for (const FallbackFont& candidate : fonts) {
    if (!candidate.Covers(c)) continue;
    auto face = OpenFace(candidate.match);
    if (face && face->HasCharacter(c)) return SizeFor(candidate.match, face, emHeight);
  }
  return nullptr;
}

std::shared_ptr<SizedFont> FontEngine::FallbackFor(const Font& font, const SizedFont& primary,
                                                   char32_t c, bool emoji) {
  // Fallback glyphs take the caption's em size, whatever their fonts' cells.
  const int emHeight = -std::max(1, static_cast<int>(std::lround(primary.Metrics().emPixels)));
  if (emoji) {
    if (!emojiFonts_) {
      emojiFonts_ = std::make_shared<const std::vector<FallbackFont>>(lookup_.EmojiFonts());
    }
    if (auto found = FirstWith(*emojiFonts_, c, emHeight)) return found;
    if (primary.Face().HasCharacter(c)) return nullptr;
  }
  ResolvedName& name = ResolveCached(font.name, font.bold, font.italic);
  if (!name.fallbacks) {
    name.fallbacks = std::make_shared<const std::vector<FallbackFont>>(
        lookup_.FallbackFonts(font.name, font.bold, font.italic));
  }
  // The list stays alive here even if the name is evicted while faces open.
  const auto fallbacks = name.fallbacks;
  return FirstWith(*fallbacks, c, emHeight);
}

std::shared_ptr<const TextLayout> FontEngine::Layout(const Font& font, std::string_view utf8) {
  std::shared_ptr<SizedFont> primary = ForFont(font);
  ++clock_;
  for (CachedLayout& l : layouts_) {
    if (l.primary == primary && l.bold == font.bold && l.italic == font.italic &&
        l.text == utf8 && l.family == font.name) {
      l.lastUse = clock_;
      return l.layout;
    }
  }
  auto layout = std::make_shared<const TextLayout>(
      LayOutText(primary, utf8, [&](char32_t c, bool emoji) {
        return FallbackFor(font, *primary, c, emoji);
      }));
  layouts_.push_back(
      {primary, font.name, font.bold, font.italic, std::string(utf8), layout, ++clock_});
  TrimLeastRecent(layouts_, kMaxLayouts,
                  [&](const CachedLayout& l) { return l.lastUse != clock_; });
  return layout;
}

std::vector<std::string> InstalledFontFamilies() { return FontEngine::Shared().Families(); }

}  // namespace glintex
