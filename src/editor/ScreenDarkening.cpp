/*
 * Greys and darkens a bitmap in place. Both passes walk every byte of Stride times Height rows:
 * MakeGray steps three bytes at a time and writes their average, and DarkenBitmap maps each byte
 * through a 256-entry table.
 */
#include "editor/ScreenDarkening.h"

#include <array>

namespace glintex {

void MakeGray(Bitmap& picture) {
  const std::size_t bytes = picture.Stride() * static_cast<std::size_t>(picture.Height());
  std::uint8_t* p = picture.Data();
  for (std::size_t i = 0; i < bytes; i += 3) {
    const auto grey = static_cast<std::uint8_t>((p[i] + p[i + 1] + p[i + 2]) / 3);
    p[i] = grey;
    p[i + 1] = grey;
    p[i + 2] = grey;
  }
}

void DarkenBitmap(Bitmap& picture, int amount) {
  // One table for the 256 channel values keeps the pass a lookup per byte.
  std::array<std::uint8_t, 256> darker{};
  // Amount 128 turns c = 200 into 200 - 25600/255 = 200 - 100 = 100. A negative amount raises
  // values instead, and ClampByte caps them at 255.
  for (int c = 0; c < 256; ++c) darker[c] = ClampByte(c - (amount * c) / 255);
  const std::size_t bytes = picture.Stride() * static_cast<std::size_t>(picture.Height());
  std::uint8_t* p = picture.Data();
  for (std::size_t i = 0; i < bytes; ++i) p[i] = darker[p[i]];
}

}  // namespace glintex
