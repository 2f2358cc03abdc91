#pragma once
// The values the adjustments and effects take on the command line, read the
// same way by `glintex-cli effect` and by the steps of `glintex-cli edit`.
// Each throws UsageError with a message naming the value and its range.
#include <string>
#include <string_view>

#include "effects/ChannelSwap.h"
#include "effects/RgbOffset.h"

namespace glintex::cli {

// A whole number in -255..255, with an optional leading "+" as the RGB
// dialog's edits show it; `what` names it in the message.
int AdjustmentValue(std::string_view text, const std::string& what);

// "R,G,B", each an adjustment value.
effects::RgbOffset RgbValues(const std::string& text);

// RBG, BGR, BRG, GRB or GBR, in any case.
effects::ChannelSwap SwapMode(const std::string& text);

// The effects list's entries, separated by ", ".
std::string EffectNameList();

}  // namespace glintex::cli
