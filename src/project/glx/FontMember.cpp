/*
 * Converts a caption font to and from a TFontDialog component stream. WriteFontMember fills a
 * StreamComponent and hands it to the stream writer. ReadFontMember parses the stream, checks the
 * class and gathers each usable Font property into a FontProperties, which ApplyTo then lays over
 * an existing Font.
 */
#include "project/glx/FontMember.h"

#include <limits>
#include <vector>

#include "base/TextEncoding.h"
#include "project/glx/ProjectMemberError.h"
#include "project/stream/ColorNames.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"
#include "project/stream/FontCharsets.h"

namespace glintex {
namespace {

constexpr int kMaxCharset = 255;

// An identifier is settled by the charset table alone; only a numeric value is range-checked, so
// 256 or -1 is skipped.
std::optional<int> ReadCharset(const StreamComponent& c) {
  if (const auto ident = c.FindIdent("Font.Charset")) return CharsetFromIdent(*ident);
  if (const auto number = c.FindInteger("Font.Charset")) {
    if (*number >= 0 && *number <= kMaxCharset) return static_cast<int>(*number);
  }
  return std::nullopt;
}

// As with the charset, an identifier goes through the colour names and a number through
// ColorFromStoredInteger; a value of any other kind leaves the colour unset.
std::optional<Color> ReadColor(const StreamComponent& c) {
  if (const auto ident = c.FindIdent("Font.Color")) return ColorFromIdent(*ident);
  if (const auto number = c.FindInteger("Font.Color")) return ColorFromStoredInteger(*number);
  return std::nullopt;
}

// A height outside the range of int is skipped rather than narrowed.
std::optional<int> ReadHeight(const StreamComponent& c) {
  const auto number = c.FindInteger("Font.Height");
  if (!number || *number < std::numeric_limits<int>::min() ||
      *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

// Members match without regard to case, and unknown ones are ignored. An empty set still yields a
// style, which clears all four flags when applied.
std::optional<FontStyle> ReadStyle(const StreamComponent& c) {
  const StreamValue* value = c.Find("Font.Style");
  const auto* set = value ? value->As<StreamSet>() : nullptr;
  if (set == nullptr) return std::nullopt;
  FontStyle style;
  for (const std::string& member : set->members) {
    if (EqualsIgnoreAsciiCase(member, "fsBold")) style.bold = true;
    if (EqualsIgnoreAsciiCase(member, "fsItalic")) style.italic = true;
    if (EqualsIgnoreAsciiCase(member, "fsUnderline")) style.underline = true;
    if (EqualsIgnoreAsciiCase(member, "fsStrikeOut")) style.strikeOut = true;
  }
  return style;
}

}  // namespace

void FontProperties::ApplyTo(Font& font) const {
  if (name) font.name = *name;
  if (height) font.height = *height;
  if (style) {
    font.bold = style->bold;
    font.italic = style->italic;
    font.underline = style->underline;
    font.strikeOut = style->strikeOut;
  }
  if (color) font.color = *color;
  if (charset) font.charset = *charset;
}

std::string WriteFontMember(const Font& font, std::string_view dialogName) {
  StreamComponent c;
  c.className = "TFontDialog";
  c.name = std::string(dialogName);
  if (const auto ident = IdentFromCharset(font.charset)) {
    c.Set("Font.Charset", StreamValue::Ident(std::string(*ident)));
  } else {
    c.Set("Font.Charset", StreamValue::Integer(font.charset));
  }
  if (const auto ident = IdentFromColor(font.color)) {
    c.Set("Font.Color", StreamValue::Ident(std::string(*ident)));
  } else {
    c.Set("Font.Color", StreamValue::Integer(font.color));
  }
  c.Set("Font.Height", StreamValue::Integer(font.height));
  c.Set("Font.Name", StreamValue::Text(font.name));
  std::vector<std::string> style;
  if (font.bold) style.emplace_back("fsBold");
  if (font.italic) style.emplace_back("fsItalic");
  if (font.underline) style.emplace_back("fsUnderline");
  if (font.strikeOut) style.emplace_back("fsStrikeOut");
  // The set is written even when empty, so reading the member back clears any flags the target
  // font had set.
  c.Set("Font.Style", StreamValue::Set(std::move(style)));
  c.Set("MinFontSize", StreamValue::Integer(0));
  c.Set("MaxFontSize", StreamValue::Integer(0));
  return WriteComponentStream(c);
}

FontProperties ReadFontMember(std::string_view stream) {
  const StreamComponent c = ReadComponentStream(stream);
  // The class name is compared without regard to case, and any other component is refused before
  // its properties are looked at.
  if (!EqualsIgnoreAsciiCase(c.className, "TFontDialog")) {
    throw ProjectMemberError("the font member holds a " + c.className + ", not a font dialog");
  }
  FontProperties p;
  p.name = c.FindText("Font.Name");
  p.height = ReadHeight(c);
  p.style = ReadStyle(c);
  p.color = ReadColor(c);
  p.charset = ReadCharset(c);
  return p;
}

}  // namespace glintex
