#pragma once
// The palette form of a picture for PNG colour type 3: its distinct colours
// (with an alpha plane: distinct colour-and-alpha values) as up to 256
// entries, and the pixels as packed index rows of 1, 2, 4 or 8 bits, the
// fewest the count allows. Entries that are not opaque come first, so the
// tRNS chunk lists only them. A picture marked transparent (and given no
// alpha plane) gets its transparent colour as the one entry of alpha 0,
// added when no pixel has that colour, which is how a palette PNG names a
// transparent colour.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex {

struct PngPalette {
  std::array<std::uint8_t, 256 * 3> colors{};  // red, green, blue per entry
  std::array<std::uint8_t, 256> alpha{};       // per entry, 255 opaque
  int count = 0;
  int translucentCount = 0;  // entries before this one may be below 255
  int bitDepth = 8;
};

// Builds palettes again and again without allocating after the first
// picture of a size. Cost: one pass over the pixels with a small hash table,
// one over the indices to pack them.
class PngPaletteBuilder {
 public:
  // Returns false when the picture has more than `most` (at most 256)
  // distinct entries. `alpha` is empty or one byte per pixel.
  bool Build(const Bitmap& picture, std::span<const std::uint8_t> alpha, int most = 256);

  const PngPalette& Palette() const { return palette_; }
  const std::uint8_t* Rows() const { return packed_.data(); }
  std::size_t RowBytes() const { return rowBytes_; }

 private:
  // Finds or adds `key` (alpha << 24 | 0xBBGGRR); -1 when `most` entries
  // are taken.
  int IndexOf(std::uint32_t key, int most);
  void Order();
  void Pack(int width, int height);

  static constexpr std::size_t kSlots = 1024;  // four times the most entries
  std::array<std::uint32_t, kSlots> slotKeys_{};
  std::array<std::int16_t, kSlots> slotIndex_{};
  std::array<std::uint32_t, 256> keys_{};  // entry keys in order of first use
  int count_ = 0;
  std::array<std::uint8_t, 256> newIndex_{};
  std::vector<std::uint8_t> indices_;  // one per pixel, in order of first use
  std::vector<std::uint8_t> packed_;
  std::size_t rowBytes_ = 0;
  PngPalette palette_;
};

}  // namespace glintex
