#pragma once
// The Swap Colors dialog's pixel work. Each swap is named by the last three
// letters of its radio text ("RGB to BRG"): where the old red, green and blue
// go. BRG sends old red to blue, old green to red and old blue to green, so
// BRG followed by GBR gives the picture back; BGR exchanges red and blue.
#include <optional>
#include <string_view>

#include "picture/Bitmap.h"

namespace glintex::effects {

// In the order of the dialog's radio buttons swapRadio1..swapRadio5.
enum class ChannelSwap { RBG, BGR, BRG, GRB, GBR };

inline constexpr ChannelSwap kChannelSwaps[] = {
    ChannelSwap::RBG, ChannelSwap::BGR, ChannelSwap::BRG, ChannelSwap::GRB, ChannelSwap::GBR};

// Exchanges the channels of every pixel in place. Cost: one pass.
void SwapChannels(Bitmap& picture, ChannelSwap swap);

// "RBG", "BGR", ...; the radio text is "RGB to " followed by these letters.
std::string_view ChannelSwapLetters(ChannelSwap swap);

// The swap named by three upper-case letters, or nothing.
std::optional<ChannelSwap> ChannelSwapFromLetters(std::string_view letters);

}  // namespace glintex::effects
