#pragma once
// The full-screen view's backdrop: the desktop copy turned grey, then dark,
// so the button in its middle is the one thing that stands out. Each is one
// plain pass over the pixels.
#include <cstdint>

#include "picture/Bitmap.h"

namespace glintex {

// The value limited to 0..255.
constexpr std::uint8_t ClampByte(int value) {
  return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Every pixel becomes grey: each channel := (red + green + blue) div 3.
void MakeGray(Bitmap& picture);

// Every channel c becomes ClampByte(c - (amount * c) div 255): amount 0 keeps
// the picture, 255 makes it black.
void DarkenBitmap(Bitmap& picture, int amount);

}  // namespace glintex
