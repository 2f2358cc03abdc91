/*
 * Maps colour identifiers and stored integers to Color values through two fixed tables. Name
 * lookup tries the standard table, then the system table, ignoring ASCII case. The reverse lookup
 * consults only the standard table, so a system colour's value comes back as the standard name
 * with the same value, or as nothing. A stored integer is either a colour itself or a reference to
 * a system table slot through its low byte.
 */
#include "project/stream/ColorNames.h"

#include <array>

#include "base/TextEncoding.h"

namespace glintex {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// Standard colours, in the platform's order (the first name of a value wins
// when writing).
constexpr std::array<NamedColor, 22> kStandardColors = {{
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},     {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},      {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},       {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},     {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0},    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
}};

// System colours by their number, with the fixed values that stand in for
// the desktop's own.
constexpr std::array<NamedColor, 31> kSystemColors = {{
    {"clScrollBar", 0xC8C8C8},
    {"clBackground", 0x000000},
    {"clActiveCaption", 0xD1B499},
    {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF0F0F0},
    {"clWindow", kColorWindow},
    {"clWindowFrame", 0x646464},
    {"clMenuText", 0x000000},
    {"clWindowText", kColorWindowText},
    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},
    {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},
    {"clHighlight", 0xD77800},
    {"clHighlightText", 0xFFFFFF},
    {"clBtnFace", kColorButtonFace},
    {"clBtnShadow", 0xA0A0A0},
    {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},
    {"clInactiveCaptionText", 0x000000},
    {"clBtnHighlight", 0xFFFFFF},
    {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},
    {"clInfoText", 0x000000},
    {"clInfoBk", 0xE1FFFF},
    {"", 0},  // number 25 is unused
    {"clHotLight", 0xCC6600},
    {"clGradientActiveCaption", 0xEAD1B9},
    {"clGradientInactiveCaption", 0xF2E4D7},
    {"clMenuHighlight", 0xD77800},
    {"clMenuBar", 0xF0F0F0},
}};

}  // namespace

std::optional<Color> ColorFromIdent(std::string_view ident) {
  if (ident.empty()) return std::nullopt;
  for (const NamedColor& c : kStandardColors) {
    if (EqualsIgnoreAsciiCase(c.name, ident)) return c.color;
  }
  for (const NamedColor& c : kSystemColors) {
    // The name test keeps the placeholder slot from ever matching.
    if (!c.name.empty() && EqualsIgnoreAsciiCase(c.name, ident)) return c.color;
  }
  return std::nullopt;
}

std::optional<std::string_view> IdentFromColor(Color color) {
  for (const NamedColor& c : kStandardColors) {
    if (c.color == color) return c.name;
  }
  return std::nullopt;
}

std::optional<Color> ColorFromStoredInteger(std::int64_t value) {
  // Example: 255 (0x0000FF) is returned as it is, which is clRed in the 0x00BBGGRR layout.
  if (value >= 0 && value <= 0xFFFFFF) return static_cast<Color>(value);
  // References to system colours, in 32-bit form (negative when read signed).
  const auto bits = static_cast<std::uint32_t>(value);
  // Anything that does not fit 32 bits as signed or unsigned, such as 0x1FFFFFFFF, is no
  // reference.
  if (value < INT32_MIN || value > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
  const std::uint32_t high = bits & 0xFFFFFF00u;
  // Example: -16777208 is 0xFF000008 as 32 bits. Its high part is 0xFF000000 and its index is 8,
  // so it yields clWindowText's kColorWindowText. -2147483640, which is 0x80000008, gives the
  // same.
  if (high != 0x80000000u && high != 0xFF000000u) return std::nullopt;
  const std::uint32_t index = bits & 0xFFu;
  // Index 25 and every index from 31 up name no colour.
  if (index >= kSystemColors.size() || kSystemColors[index].name.empty()) return std::nullopt;
  return kSystemColors[index].color;
}

}  // namespace glintex
