/*
 * Turns an RGB picture, with an optional alpha plane, into a palette and packed index rows. Build
 * reads three bytes per pixel, makes each pixel a key and gets its entry from IndexOf, which
 * numbers entries in order of first use. It may then add the picture's transparent colour. Order
 * regroups the entries so that the ones not opaque come first, and records each entry's new number
 * in newIndex_. Pack must run after Order, because it writes rows at Order's bit depth through
 * newIndex_.
 */
#include "picture/PngPalette.h"

namespace glintex {
namespace {

using U8 = std::uint8_t;

// Alpha 255 in the top byte, so without an alpha plane every key reads as opaque.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The fewest bits that can number `count` entries: 3 entries give 2 bits, 17 give 8.
int DepthFor(int count) { return count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8; }

}  // namespace

int PngPaletteBuilder::IndexOf(std::uint32_t key, int most) {
  // Linear probing ends on an empty slot, because at most 256 of the 1024 slots are ever filled.
  std::size_t slot = (key * 2654435761u) >> 22;  // the top ten bits: 0..kSlots-1
  while (slotIndex_[slot] >= 0) {
    if (slotKeys_[slot] == key) return slotIndex_[slot];
    slot = (slot + 1) & (kSlots - 1);
  }
  // Tested only after the lookup, so keys already present are still found once `most` is reached.
  if (count_ >= most) return -1;
  slotKeys_[slot] = key;
  slotIndex_[slot] = static_cast<std::int16_t>(count_);
  keys_[static_cast<std::size_t>(count_)] = key;
  return count_++;
}

bool PngPaletteBuilder::Build(const Bitmap& picture, std::span<const U8> alpha, int most) {
  // keys_ and newIndex_ hold 256 entries and each index is one byte.
  if (most > 256) most = 256;
  // A slot is empty when its index is -1, so slotKeys_ needs no clearing.
  slotIndex_.fill(-1);
  count_ = 0;
  const std::size_t pixels = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  indices_.resize(pixels);
  const U8* p = picture.Data();
  const bool withAlpha = !alpha.empty();
  // Neighbours often share a colour: the table is asked only on a change.
  std::uint32_t lastKey = 0;
  // A negative `last` forces a lookup on the first pixel, because lastKey 0 could be a real key.
  int last = -1;
  for (std::size_t i = 0; i < pixels; ++i, p += 3) {
    const std::uint32_t key = p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                              (withAlpha ? std::uint32_t{alpha[i]} << 24 : kOpaque);
    if (last < 0 || key != lastKey) {
      last = IndexOf(key, most);
      if (last < 0) return false;
      lastKey = key;
    }
    indices_[i] = static_cast<U8>(last);
  }
  if (!withAlpha && picture.Transparent()) {
    // Only the low 24 bits are kept, so the key's alpha byte starts at zero.
    const Color clear = picture.TransparentColor() & 0xFFFFFF;
    // Pixels were keyed opaque, so the opaque key finds the colour; when no pixel has it, the
    // colour is added, which can exceed `most`.
    const int entry = IndexOf(clear | kOpaque, most);
    if (entry < 0) return false;
    // Storing alpha 0 moves the entry into Order's translucent group.
    keys_[static_cast<std::size_t>(entry)] = clear;  // alpha 0
  }
  Order();
  Pack(picture.Width(), picture.Height());
  return true;
}

// Entries that are not opaque go first, each group in order of first use.
void PngPaletteBuilder::Order() {
  PngPalette& out = palette_;
  out.count = count_;
  int next = 0;
  for (const bool translucent : {true, false}) {
    for (int i = 0; i < count_; ++i) {
      const std::uint32_t key = keys_[static_cast<std::size_t>(i)];
      // Any alpha below 255 counts as translucent.
      if (((key >> 24) < 255) != translucent) continue;
      const auto at = static_cast<std::size_t>(next);
      newIndex_[static_cast<std::size_t>(i)] = static_cast<U8>(next);
      out.colors[at * 3] = static_cast<U8>(key);
      out.colors[at * 3 + 1] = static_cast<U8>(key >> 8);
      out.colors[at * 3 + 2] = static_cast<U8>(key >> 16);
      out.alpha[at] = static_cast<U8>(key >> 24);
      ++next;
    }
    if (translucent) out.translucentCount = next;
  }
  out.bitDepth = DepthFor(count_);
}

void PngPaletteBuilder::Pack(int width, int height) {
  const int depth = palette_.bitDepth;
  const auto w = static_cast<std::size_t>(width);
  // Rounds up to whole bytes: a width of 5 at depth 2 is 10 bits, so 2 bytes.
  rowBytes_ = (w * static_cast<std::size_t>(depth) + 7) / 8;
  // Zeroed because sub-byte samples are ORed into their bytes.
  packed_.assign(rowBytes_ * static_cast<std::size_t>(height), 0);
  const U8* index = indices_.data();
  for (int y = 0; y < height; ++y) {
    U8* row = packed_.data() + static_cast<std::size_t>(y) * rowBytes_;
    if (depth == 8) {
      for (std::size_t x = 0; x < w; ++x) row[x] = newIndex_[index[x]];
    } else {
      // Samples fill each byte from the high bits down.
      const std::size_t perByte = 8 / static_cast<std::size_t>(depth);
      for (std::size_t x = 0; x < w; ++x) {
        // At depth 2 there are four samples per byte: x = 0 gets shift 6 and x = 3 gets shift 0.
        const int shift = 8 - depth * static_cast<int>(x % perByte + 1);
        row[x / perByte] = static_cast<U8>(row[x / perByte] | (newIndex_[index[x]] << shift));
      }
    }
    // indices_ has one entry per pixel with no padding, so each row starts `width` entries later.
    index += w;
  }
}

}  // namespace glintex
