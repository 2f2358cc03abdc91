#pragma once
// The font members "FontFileA.dat" and "FontFileB.dat": component streams of
// a TFontDialog (FontDialognormal, FontDialogOver) whose Font sub-properties
// hold a caption font.
//
// Writing follows the platform's form writer: Font.Charset, Font.Color,
// Font.Height, Font.Name and Font.Style are always written (the platform's
// font declares no default for them), then MinFontSize and MaxFontSize
// (0). The charset and the colour are identifiers when they have one
// ("DEFAULT_CHARSET", "clNavy"), else numbers.
//
// Reading applies only what the stream holds: FontProperties keeps each
// property that is present and usable, and the rest of the font stays as it
// was. Layout properties and handler bindings of the platform's full form
// are skipped.
#include <optional>
#include <string>
#include <string_view>

#include "picture/Font.h"

namespace glintex {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const FontStyle&) const = default;
};

// The properties a font member set.
struct FontProperties {
  std::optional<std::string> name;
  std::optional<int> height;
  std::optional<FontStyle> style;  // a stored Font.Style sets all four flags
  std::optional<Color> color;
  std::optional<int> charset;

  void ApplyTo(Font& font) const;
  bool operator==(const FontProperties&) const = default;
};

std::string WriteFontMember(const Font& font, std::string_view dialogName);

// Throws ComponentStreamError for a damaged stream and ProjectMemberError
// for a stream that is not a TFontDialog. A property of the wrong kind or
// with a value no font can take (a colour beyond 24 bits, a charset beyond
// 0..255, an unknown identifier) is skipped, as the colour file's reader does.
FontProperties ReadFontMember(std::string_view stream);

}  // namespace glintex
