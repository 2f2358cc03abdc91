#pragma once
// Finds font files by family name through fontconfig, with fontconfig's own
// substitution rules: a family that is not installed ("MS Sans Serif",
// "Arial") resolves to what the system substitutes for it, at worst its
// default sans serif. Owns a private fontconfig configuration, so it neither
// depends on nor disturbs one that a GUI toolkit in the same process uses.
// Each call costs a fontconfig match (tens of microseconds); cache results.
#include <memory>
#include <string>
#include <vector>

struct _FcCharSet;  // fontconfig's character coverage set

namespace glintex {

struct FontMatch {
  std::string path;    // font file
  int index = 0;       // face index inside the file (collections, instances)
  std::string family;  // family name of the face found
  bool syntheticBold = false;    // bold asked for but the face found is not bold
  bool syntheticItalic = false;  // italic asked for but the face found is upright

  friend bool operator==(const FontMatch&, const FontMatch&) = default;
};

// One font of a family's fallback list and the characters it covers.
struct FallbackFont {
  FontMatch match;
  std::shared_ptr<const _FcCharSet> coverage;
  bool Covers(char32_t c) const;
};

class FontLookup {
 public:
  // Loads the system's fontconfig configuration and font list; throws
  // std::runtime_error when that fails.
  FontLookup();
  ~FontLookup();
  FontLookup(const FontLookup&) = delete;
  FontLookup& operator=(const FontLookup&) = delete;

  // Best scalable face for the family and style. Throws std::runtime_error
  // when no font at all is installed.
  FontMatch Match(const std::string& family, bool bold, bool italic) const;

  // The scalable fonts that draw characters the family lacks, best first, as
  // fontconfig orders them for the family, style and locale (each adds
  // characters the ones before it lack). Costs a fontconfig sort (about a
  // millisecond); cache the result.
  std::vector<FallbackFont> FallbackFonts(const std::string& family, bool bold,
                                          bool italic) const;

  // The fonts that show characters as emoji pictures, best first: the
  // configuration's "emoji" family with colour fonts preferred, as fontconfig
  // orders them for emoji text.
  std::vector<FallbackFont> EmojiFonts() const;

  // Family names of the installed scalable fonts, sorted without regard to
  // letter case, each once.
  std::vector<std::string> Families() const;

 private:
  struct Config;
  std::unique_ptr<Config> config_;
};

}  // namespace glintex
