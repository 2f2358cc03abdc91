// Draws arbitrary bytes as a caption: the first bytes choose the font height,
// style and position, the rest is the text. Must never crash or write outside
// the picture, whatever the bytes and the (damaged) stored height.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "picture/Canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 7) return 0;
  std::int32_t height = 0;
  std::memcpy(&height, data, sizeof height);
  glintex::Font font;
  font.name = (data[4] & 1) != 0 ? "MS Sans Serif" : "DejaVu Serif";
  font.height = height % 200;  // large sizes are capped anyway and only slow the fuzzer
  font.bold = (data[4] & 2) != 0;
  font.italic = (data[4] & 4) != 0;
  font.underline = (data[4] & 8) != 0;
  font.strikeOut = (data[4] & 16) != 0;
  glintex::Bitmap picture(40, 20);
  glintex::Canvas canvas(picture);
  canvas.font = font;
  canvas.brush.style = (data[4] & 32) != 0 ? glintex::BrushStyle::Solid : glintex::BrushStyle::Clear;
  const std::string_view text(reinterpret_cast<const char*>(data + 7), size - 7);
  canvas.TextExtent(text);
  canvas.TextOut(static_cast<std::int8_t>(data[5]), static_cast<std::int8_t>(data[6]), text);
  return 0;
}
