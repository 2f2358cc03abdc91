#include "effects/Emboss.h"

#include <cstddef>
#include <cstdint>

namespace glintex::effects {
namespace {

constexpr std::size_t kOffset = 3 * 3;  // three pixels to the right, in bytes

// Row and the row below are different rows, so the loop may run in any order.
void EmbossRow(std::uint8_t* __restrict row, const std::uint8_t* __restrict below,
               std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    row[i] = static_cast<std::uint8_t>((row[i] + 255 - below[i + kOffset]) >> 1);
  }
}

}  // namespace

void Emboss(Bitmap& picture) {
  const int w = picture.Width();
  const int h = picture.Height();
  if (w < 4 || h < 2) return;
  const std::size_t bytes = 3 * static_cast<std::size_t>(w - 3);
  for (int y = 0; y < h - 1; ++y) EmbossRow(picture.Row(y), picture.Row(y + 1), bytes);
}

}  // namespace glintex::effects
