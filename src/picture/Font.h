#pragma once
// A caption font as the program stores it. `height` follows the stored form:
// negative is the character (em) height in pixels, positive the cell height
// (ascent + descent). Sizes in points convert at 96 dpi (12 pt is 16 px).
#include <string>

#include "picture/Color.h"

namespace glintex {

inline constexpr int kScreenDpi = 96;
inline constexpr int kDefaultCharset = 1;  // DEFAULT_CHARSET

struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;  // 8 pt
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Color color = 0x000000;
  int charset = kDefaultCharset;

  // Height for a size in points, rounded as the platform does (MulDiv).
  static int HeightForPoints(int points) {
    const long long v = static_cast<long long>(points) * kScreenDpi;
    return -static_cast<int>(v >= 0 ? (v + 36) / 72 : (v - 36) / 72);
  }
  // Size in points for the stored height (negative heights; a positive cell
  // height is treated as a character height here, close enough for display).
  int Points() const {
    const long long h = height < 0 ? -static_cast<long long>(height) : height;
    return static_cast<int>((h * 72 + kScreenDpi / 2) / kScreenDpi);
  }
  void SetPoints(int points) { height = HeightForPoints(points); }

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace glintex
