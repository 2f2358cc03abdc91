/*
 * Builds one 256-entry lookup table per channel, then maps every source byte through its channel's
 * table into the result. The work per pixel is three lookups, and the source is never written.
 */
#include "effects/RgbOffset.h"

#include <algorithm>
#include <cstddef>

#include "effects/ChannelTable.h"

namespace glintex::effects {
namespace {

ChannelTable OffsetTable(int offset) {
  // Offsets beyond kAdjustmentMin..kAdjustmentMax are clamped rather than refused; each entry c +
  // offset is then clamped to 0..255.
  offset = std::clamp(offset, kAdjustmentMin, kAdjustmentMax);
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) table[c] = Clamp255(c + offset);
  return table;
}

}  // namespace

void OffsetRgb(const Bitmap& source, RgbOffset offset, Bitmap& result) {
  if (result.Width() != source.Width() || result.Height() != source.Height()) {
    result.Resize(source.Width(), source.Height());
  }
  const ChannelTable red = OffsetTable(offset.red);
  const ChannelTable green = OffsetTable(offset.green);
  const ChannelTable blue = OffsetTable(offset.blue);
  const std::size_t n = source.Stride() * static_cast<std::size_t>(source.Height());
  const std::uint8_t* from = source.Data();
  std::uint8_t* to = result.Data();
  for (std::size_t i = 0; i < n; i += 3) {
    to[i] = red[from[i]];
    to[i + 1] = green[from[i + 1]];
    to[i + 2] = blue[from[i + 2]];
  }
}

// Only positive values get an explicit '+'; zero and negatives are left to to_string, which
// supplies the minus sign itself.
std::string RgbOffsetText(int value) {
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace glintex::effects
