#include "picture/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/Utf8Codepoints.h"

namespace glintex {
namespace {

// Below this no character is right-to-left, so the bidi pass can be skipped.
constexpr std::uint32_t kFirstRightToLeft = 0x0590;
// Marks a character looked up for its emoji picture (above every code point).
constexpr std::uint32_t kEmojiKey = 0x80000000;

struct Run {
  std::size_t start;
  std::size_t length;
  int level;  // bidi embedding level: odd is right to left
  int font;   // 0 the primary, k fallbacks[k - 1]
  hb_script_t script;
};

struct BufferDeleter {
  void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

std::int64_t RoundPixels(std::int64_t v26_6) { return (v26_6 + 32) >> 6; }

std::vector<std::uint32_t> Decode(std::string_view utf8) {
  std::vector<std::uint32_t> chars;
  chars.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) chars.push_back(NextCodepoint(utf8, pos));
  return chars;
}

// Joiners, variation selectors and emoji tags belong to the character
// before them.
bool IsJoinerOrSelector(std::uint32_t c) {
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0xE0020 && c <= 0xE007F);
}

constexpr std::uint32_t kTextPresentation = 0xFE0E;
constexpr std::uint32_t kEmojiPresentation = 0xFE0F;

// Characters shown as emoji pictures: those asked for with the emoji
// selector, and the pictographs, flags' letters and skin tones of the
// supplementary planes' emoji blocks unless the text selector follows.
bool WantsEmoji(const std::vector<std::uint32_t>& chars, std::size_t i) {
  const std::uint32_t next = i + 1 < chars.size() ? chars[i + 1] : 0;
  if (next == kEmojiPresentation) return true;
  if (next == kTextPresentation) return false;
  const std::uint32_t c = chars[i];
  return (c >= 0x1F1E6 && c <= 0x1F1FF) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F680 && c <= 0x1F6FF) || (c >= 0x1F7E0 && c <= 0x1F7EB) ||
         (c >= 0x1F90C && c <= 0x1F9FF) || (c >= 0x1FA70 && c <= 0x1FAFF);
}

bool IsMark(hb_unicode_funcs_t* unicode, std::uint32_t c) {
  const hb_unicode_general_category_t cat = hb_unicode_general_category(unicode, c);
  return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

std::vector<int> BidiLevels(const std::vector<std::uint32_t>& chars) {
  std::vector<int> levels(chars.size(), 0);
  if (std::none_of(chars.begin(), chars.end(),
                   [](std::uint32_t c) { return c >= kFirstRightToLeft; })) {
    return levels;
  }
  const auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> resolved(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;  // from the first strong character
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                          resolved.data()) == 0) {
    return levels;  // out of memory: keep the logical order
  }
  std::copy(resolved.begin(), resolved.end(), levels.begin());
  return levels;
}

// Script of each character; common and inherited ones (spaces, digits,
// marks) take the script of the text around them.
std::vector<hb_script_t> Scripts(hb_unicode_funcs_t* unicode,
                                 const std::vector<std::uint32_t>& chars) {
  std::vector<hb_script_t> scripts(chars.size());
  hb_script_t last = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const hb_script_t s = hb_unicode_script(unicode, chars[i]);
    const bool neutral =
        s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
    if (!neutral) last = s;
    scripts[i] = neutral ? last : s;
  }
  // Leading neutral characters take the first real script.
  hb_script_t next = HB_SCRIPT_COMMON;
  for (std::size_t i = chars.size(); i-- > 0;) {
    if (scripts[i] == HB_SCRIPT_INVALID) {
      scripts[i] = next;
    } else {
      next = scripts[i];
    }
  }
  return scripts;
}

// The Unicode rule L2: from the highest level down to the lowest odd one,
// reverse every sequence of runs at that level or above.
void ReorderRuns(std::vector<Run>& runs) {
  int highest = 0;
  int lowestOdd = INT32_MAX;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  for (int level = highest; level >= lowestOdd; --level) {
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto end = std::find_if(it, runs.end(), [&](const Run& r) { return r.level < level; });
      std::reverse(it, end);
      it = end;
    }
  }
}

}  // namespace

TextLayout LayOutText(std::shared_ptr<SizedFont> primary, std::string_view utf8,
                      const FallbackFinder& fallbackFor) {
  TextLayout layout;
  layout.primary = std::move(primary);
  const std::vector<std::uint32_t> chars = Decode(utf8);
  if (chars.empty()) return layout;
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();

  // The font of each character.
  const auto fontAt = [&](int k) -> SizedFont& {
    return k == 0 ? *layout.primary : *layout.fallbacks[static_cast<std::size_t>(k - 1)];
  };
  std::unordered_map<std::uint32_t, int> chosen;
  std::vector<int> fonts(chars.size(), 0);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::uint32_t c = chars[i];
    if (i > 0 && (IsJoinerOrSelector(c) ||
                  (IsMark(unicode, c) && fontAt(fonts[i - 1]).Face().HasCharacter(c)))) {
      fonts[i] = fonts[i - 1];  // a mark stays with its base where that font has it
      continue;
    }
    const bool emoji = WantsEmoji(chars, i);
    if (!emoji && layout.primary->Face().HasCharacter(c)) continue;
    // Emoji and text presentation of one character may take different fonts.
    auto [it, fresh] = chosen.try_emplace(emoji ? c | kEmojiKey : c, 0);
    if (fresh) {
      if (std::shared_ptr<SizedFont> other = fallbackFor(c, emoji)) {
        auto known = std::find(layout.fallbacks.begin(), layout.fallbacks.end(), other);
        if (known == layout.fallbacks.end()) {
          layout.fallbacks.push_back(std::move(other));
          known = layout.fallbacks.end() - 1;
        }
        it->second = static_cast<int>(known - layout.fallbacks.begin()) + 1;
      }
    }
    fonts[i] = it->second;
  }

  // Runs of one direction, font and script, in reading order.
  const std::vector<int> levels = BidiLevels(chars);
  const std::vector<hb_script_t> scripts = Scripts(unicode, chars);
  std::vector<Run> runs;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (runs.empty() || runs.back().level != levels[i] || runs.back().font != fonts[i] ||
        runs.back().script != scripts[i]) {
      runs.push_back({i, 0, levels[i], fonts[i], scripts[i]});
    }
    ++runs.back().length;
  }
  ReorderRuns(runs);

  static const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  std::int64_t pen = 0;  // 26.6 pixels
  for (const Run& run : runs) {
    hb_buffer_t* b = buffer.get();
    hb_buffer_clear_contents(b);
    hb_buffer_add_utf32(b, chars.data(), static_cast<int>(chars.size()),
                        static_cast<unsigned>(run.start), static_cast<int>(run.length));
    hb_buffer_set_direction(b, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(b, run.script);
    hb_buffer_set_flags(b, static_cast<hb_buffer_flags_t>(
                               (run.start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                               (run.start + run.length == chars.size() ? HB_BUFFER_FLAG_EOT : 0)));
    SizedFont& font = fontAt(run.font);
    hb_shape(font.Shaper(), b, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(b, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(b, &count);
    for (unsigned g = 0; g < count; ++g) {
      layout.glyphs.push_back({&font, infos[g].codepoint, RoundPixels(pen + positions[g].x_offset),
                               RoundPixels(positions[g].y_offset)});
      pen += positions[g].x_advance;
    }
  }
  layout.width = RoundPixels(pen);
  return layout;
}

}  // namespace glintex
