/*
 * Applies channel tables to a picture's raw bytes: either one table for every byte, or a separate
 * table for each byte position within a three-byte pixel.
 */
#include "effects/ChannelTable.h"

#include <cstddef>

namespace glintex::effects {

void MapChannels(Bitmap& picture, const ChannelTable& table) {
  std::uint8_t* p = picture.Data();
  const std::size_t n = picture.Stride() * static_cast<std::size_t>(picture.Height());
  for (std::size_t i = 0; i < n; ++i) p[i] = table[p[i]];
}

void MapChannels(Bitmap& picture, const ChannelTable& red, const ChannelTable& green,
                 const ChannelTable& blue) {
  std::uint8_t* p = picture.Data();
  std::uint8_t* const end = p + picture.Stride() * static_cast<std::size_t>(picture.Height());
  // The first byte of each pixel goes through red, the second through green and the third through
  // blue.
  for (; p != end; p += 3) {
    p[0] = red[p[0]];
    p[1] = green[p[1]];
    p[2] = blue[p[2]];
  }
}

}  // namespace glintex::effects
