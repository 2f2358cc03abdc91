#pragma once
// Colours are 24-bit values 0x00BBGGRR (red in the low byte), the form in which
// settings and project files store them.
#include <cstdint>

namespace glintex {

using Color = std::uint32_t;

// Returned for a pixel outside a picture; no real colour has bits above 24.
inline constexpr Color kNoColor = 0xFFFFFFFFu;

constexpr Color MakeColor(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Fixed stand-ins for the platform's system colours.
inline constexpr Color kColorWindowText = 0x000000;
inline constexpr Color kColorButtonFace = 0xF0F0F0;
inline constexpr Color kColorWindow = 0xFFFFFF;

}  // namespace glintex
