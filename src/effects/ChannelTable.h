#pragma once
// Helpers for effects whose new channel value depends only on the old one:
// a 256-entry table built once, then one look-up per byte of the picture.
#include <array>
#include <cstdint>

#include "picture/Bitmap.h"

namespace glintex::effects {

using ChannelTable = std::array<std::uint8_t, 256>;

// Limits a channel value to 0..255.
constexpr std::uint8_t Clamp255(int c) {
  return static_cast<std::uint8_t>(c < 0 ? 0 : (c > 255 ? 255 : c));
}

// Every channel of every pixel := table[channel]. Cost: one pass over the bytes.
void MapChannels(Bitmap& picture, const ChannelTable& table);

// Red, green and blue each through their own table.
void MapChannels(Bitmap& picture, const ChannelTable& red, const ChannelTable& green,
                 const ChannelTable& blue);

}  // namespace glintex::effects
