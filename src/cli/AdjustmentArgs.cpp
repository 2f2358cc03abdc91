/*
 * Turns command-line text into adjustment values, RGB offsets, channel-swap modes and the list of
 * effect names, and rejects anything else with a UsageError. RgbValues splits its text on commas
 * and hands each part to AdjustmentValue, so all three channels share that range and that message.
 */
#include "cli/AdjustmentArgs.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/Command.h"
#include "effects/AdjustmentRange.h"
#include "effects/EffectList.h"

namespace glintex::cli {

int AdjustmentValue(std::string_view text, const std::string& what) {
  std::string_view digits = text;
  // std::from_chars does not take a leading '+', so one is dropped first. "+-5" keeps its '+' and
  // then fails, and so does a lone "+".
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  // The whole text must be read: for "12a" ptr stops before end, "" is caught by digits.empty(),
  // and a number out of range such as 300 fails the same way.
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || ec != std::errc() || ptr != end || value < effects::kAdjustmentMin ||
      value > effects::kAdjustmentMax) {
    throw UsageError{what + " must be a whole number from -255 to 255, not \"" + std::string(text) +
                     "\""};
  }
  return value;
}

effects::RgbOffset RgbValues(const std::string& text) {
  // Each comma starts a new part. "10,,5" gives three parts with an empty middle one that
  // AdjustmentValue rejects, "1,2,3," gives four parts, and " 2" with a blank fails in from_chars.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  if (parts.size() != 3) throw UsageError{"rgb needs R,G,B, not \"" + text + "\""};
  return {AdjustmentValue(parts[0], "red"), AdjustmentValue(parts[1], "green"),
          AdjustmentValue(parts[2], "blue")};
}

effects::ChannelSwap SwapMode(const std::string& text) {
  std::string upper = effects::EffectUpperName(text);
  const std::optional<effects::ChannelSwap> swap = effects::ChannelSwapFromLetters(upper);
  if (!swap) throw UsageError{"swap needs RBG, BGR, BRG, GRB or GBR, not \"" + text + "\""};
  return *swap;
}

std::string EffectNameList() {
  std::string names;
  for (const std::string_view name : effects::kEffectNames) {
    names += names.empty() ? "" : ", ";
    names += name;
  }
  return names;
}

}  // namespace glintex::cli
