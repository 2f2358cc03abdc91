#pragma once
// The 54-byte headers of a 24-bit BMP of any stated size with no pixel data
// behind them: a file that claims a huge picture without being one.
#include <cstdint>
#include <string>

namespace glintex::testing {

inline std::string HeaderOnlyBmp(std::uint32_t width, std::uint32_t height) {
  std::string b;
  auto put16 = [&b](std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  b += "BM";
  put32(54 + width * height * 3);  // file size as stated
  put32(0);
  put32(54);  // pixel data offset
  put32(40);  // info header
  put32(width);
  put32(height);
  put16(1);   // planes
  put16(24);  // bits per pixel
  put32(0);   // no compression
  for (int i = 0; i < 5; ++i) put32(0);
  return b;
}

}  // namespace glintex::testing
