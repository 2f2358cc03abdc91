/*
 * Applies one of five fixed channel orders to every pixel, and maps each order to and from its
 * three-letter name. SwapChannels picks a template instance for each order. The name look-up walks
 * kChannelSwaps and compares against ChannelSwapLetters, so both must cover the same five values.
 */
#include "effects/ChannelSwap.h"

#include <cstddef>
#include <cstdint>

namespace glintex::effects {
namespace {

// New red, green and blue := old channels R, G and B; fixed at compile time
// so that the loop has no indexed loads.
template <int R, int G, int B>
void Permute(Bitmap& picture) {
  std::uint8_t* p = picture.Data();
  std::uint8_t* const end = p + picture.Stride() * static_cast<std::size_t>(picture.Height());
  for (; p != end; p += 3) {
    // The old values are copied first because each assignment overwrites a byte that a later one
    // may read; for BGR, <2, 1, 0>, p[2] would otherwise get the new p[0].
    const std::uint8_t old[3] = {p[0], p[1], p[2]};
    p[0] = old[R];
    p[1] = old[G];
    p[2] = old[B];
  }
}

}  // namespace

void SwapChannels(Bitmap& picture, ChannelSwap swap) {
  switch (swap) {
    case ChannelSwap::RBG:
      return Permute<0, 2, 1>(picture);
    case ChannelSwap::BGR:
      return Permute<2, 1, 0>(picture);
    case ChannelSwap::BRG:
      // New red := old green, new green := old blue, new blue := old red, which is the header's
      // old red going to blue.
      return Permute<1, 2, 0>(picture);
    case ChannelSwap::GRB:
      return Permute<1, 0, 2>(picture);
    case ChannelSwap::GBR:
      return Permute<2, 0, 1>(picture);
  }
}

std::string_view ChannelSwapLetters(ChannelSwap swap) {
  switch (swap) {
    case ChannelSwap::RBG:
      return "RBG";
    case ChannelSwap::BGR:
      return "BGR";
    case ChannelSwap::BRG:
      return "BRG";
    case ChannelSwap::GRB:
      return "GRB";
    case ChannelSwap::GBR:
      return "GBR";
  }
  return {};
}

// The comparison is exact and case-sensitive, so "brg" gives nothing.
std::optional<ChannelSwap> ChannelSwapFromLetters(std::string_view letters) {
  for (const ChannelSwap swap : kChannelSwaps) {
    if (ChannelSwapLetters(swap) == letters) return swap;
  }
  return std::nullopt;
}

}  // namespace glintex::effects
