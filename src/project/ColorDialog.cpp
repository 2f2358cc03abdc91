/*
 * Converts the colour dialog state to and from its component stream. Reading overlays what the
 * stream holds on the caller's state, so absent properties keep their values; writing always emits
 * all sixteen custom colour slots and the Color and Options properties only when they differ from
 * black or empty.
 */
#include "project/ColorDialog.h"

#include <cstdio>

#include "base/TextEncoding.h"
#include "project/stream/ColorNames.h"
#include "project/stream/ComponentStreamReader.h"
#include "project/stream/ComponentStreamWriter.h"

namespace glintex {
namespace {

// Slots 0 to 15 give "ColorA" to "ColorP"; the slot must stay below 26 for the suffix to remain a
// letter.
std::string SlotName(int slot) { return std::string("Color") + static_cast<char>('A' + slot); }

// "ColorC=80FF00" → slot 2, colour 0x80FF00; false for anything else.
bool ParseCustomColor(std::string_view entry, int& slot, Color& color) {
  const std::size_t eq = entry.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = entry.substr(0, eq);
  const std::string_view digits = entry.substr(eq + 1);
  // Every slot name is tried, so a name matching none leaves slot at -1 and the entry is rejected.
  slot = -1;
  for (int i = 0; i < ColorDialogState::kCustomColorCount; ++i) {
    if (EqualsIgnoreAsciiCase(name, SlotName(i))) slot = i;
  }
  // At most eight digits keeps the value within 32 bits during accumulation; the 24-bit check
  // follows below.
  if (slot < 0 || digits.empty() || digits.size() > 8) return false;
  std::uint32_t value = 0;
  for (char c : digits) {
    const char lower = AsciiToLower(c);
    int d = 0;
    if (lower >= '0' && lower <= '9') {
      d = lower - '0';
    } else if (lower >= 'a' && lower <= 'f') {
      d = lower - 'a' + 10;
    } else {
      return false;
    }
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  // "ColorA=1000000" has seven valid digits but exceeds 24 bits, so it is skipped.
  if (value > 0xFFFFFF) return false;
  color = value;
  return true;
}

}  // namespace

void ReadColorDialog(std::string_view stream, ColorDialogState& dialog) {
  const StreamComponent c = ReadComponentStream(stream);
  if (!EqualsIgnoreAsciiCase(c.className, "TColorDialog")) {
    throw ComponentStreamError("the colour file holds a " + c.className +
                               ", not the colour dialog");
  }
  // Color may be stored as a colour identifier or as a number; a value that converts to no colour
  // leaves the previous Color in place.
  if (const auto ident = c.FindIdent("Color")) {
    if (const auto color = ColorFromIdent(*ident)) dialog.Color = *color;
  } else if (const auto number = c.FindInteger("Color")) {
    if (const auto color = ColorFromStoredInteger(*number)) dialog.Color = *color;
  }
  if (const auto entries = c.FindStrings("CustomColors.Strings")) {
    // Resetting all slots to white first means slots the stream does not name become white rather
    // than keeping old values.
    dialog.CustomColors = ColorDialogState{}.CustomColors;
    for (const std::string& entry : *entries) {
      int slot = 0;
      Color color = 0;
      // Entries that fail to parse are skipped without error; a later entry for the same slot
      // overwrites an earlier one.
      if (ParseCustomColor(entry, slot, color)) dialog.CustomColors[static_cast<std::size_t>(slot)] = color;
    }
  }
  if (const StreamValue* options = c.Find("Options")) {
    // A set replaces the options wholesale; an Options value of another type is ignored.
    if (const auto* set = options->As<StreamSet>()) dialog.Options = set->members;
  }
}

std::string WriteColorDialog(const ColorDialogState& dialog) {
  StreamComponent c;
  c.className = "TColorDialog";
  c.name = "ColorDialog";
  // Black is the default, so it is left out and reading keeps the state's default.
  if (dialog.Color != 0) {
    if (const auto name = IdentFromColor(dialog.Color)) {
      c.Set("Color", StreamValue::Ident(std::string(*name)));
    } else {
      c.Set("Color", StreamValue::Integer(dialog.Color));
    }
  }
  std::vector<std::string> entries;
  for (int i = 0; i < ColorDialogState::kCustomColorCount; ++i) {
    // Six hex digits plus the terminator fit, because the value is masked to 24 bits first.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X",
                  static_cast<unsigned>(dialog.CustomColors[static_cast<std::size_t>(i)] & 0xFFFFFF));
    entries.push_back(SlotName(i) + "=" + hex);
  }
  c.Set("CustomColors.Strings", StreamValue::Strings(entries));
  if (!dialog.Options.empty()) c.Set("Options", StreamValue::Set(dialog.Options));
  return WriteComponentStream(c);
}

}  // namespace glintex
