/*
 * Implements the per-pixel colour effects, mostly by building a 256-entry ChannelTable and handing
 * it to MapChannels. Gray and Saturation instead walk the bytes three at a time with their own
 * look-up tables, and Invert flips the bits directly. Gray's table of 25501 entries is built on
 * first use and then kept.
 */
#include "effects/ColorEffects.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "effects/ChannelTable.h"

namespace glintex::effects {
namespace {

std::size_t ByteCount(const Bitmap& picture) {
  return picture.Stride() * static_cast<std::size_t>(picture.Height());
}

// (30·red + 59·green + 11·blue) / 100 rounded, halves to even, for every
// weighted sum 0..25500; built once.
const std::array<std::uint8_t, 25501>& GrayOfWeightedSum() {
  static const std::array<std::uint8_t, 25501> table = [] {
    std::array<std::uint8_t, 25501> t{};
    for (int sum = 0; sum <= 25500; ++sum) {
      int q = sum / 100;
      const int rest = sum - 100 * q;
      // Halves round to even: sum 2250 gives q 22, rest 50, and q is even, so it stays 22; sum
      // 2350 gives q 23, rest 50, and q is odd, so it becomes 24.
      if (rest > 50 || (rest == 50 && (q & 1) != 0)) ++q;
      t[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>(q);
    }
    return t;
  }();
  return table;
}

ChannelTable KeepTable(int v) {
  ChannelTable table{};
  // A product above 255 saturates: v = 3, c = 100 gives 255.
  for (int c = 0; c < 256; ++c) table[c] = Clamp255(v * c);
  return table;
}

// Which channel a Keep effect keeps: 0 red, 1 green, 2 blue.
void KeepChannel(Bitmap& picture, int channel, int v) {
  const ChannelTable kept = KeepTable(v);
  // An all-zero table, so the two channels that are not kept become 0 whatever they held.
  const ChannelTable zero{};
  MapChannels(picture, channel == 0 ? kept : zero, channel == 1 ? kept : zero,
              channel == 2 ? kept : zero);
}

}  // namespace

void Gray(Bitmap& picture) {
  const auto& gray = GrayOfWeightedSum();
  std::uint8_t* p = picture.Data();
  std::uint8_t* const end = p + ByteCount(picture);
  for (; p != end; p += 3) {
    // The index is at most 30·255 + 59·255 + 11·255 = 25500, which is the table's last entry.
    const std::uint8_t g = gray[30u * p[0] + 59u * p[1] + 11u * p[2]];
    p[0] = g;
    p[1] = g;
    p[2] = g;
  }
}

void Invert(Bitmap& picture) {
  std::uint8_t* p = picture.Data();
  const std::size_t n = ByteCount(picture);
  // Blocks of a fixed length, which the compiler vectorises; then the rest.
  constexpr std::size_t kBlock = 64;
  std::size_t i = 0;
  // With n = 150, two blocks cover bytes 0..127 and the tail loop does bytes 128..149.
  for (; i + kBlock <= n; i += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) p[i + k] = static_cast<std::uint8_t>(~p[i + k]);
  }
  for (; i < n; ++i) p[i] = static_cast<std::uint8_t>(~p[i]);
}

void KeepRed(Bitmap& picture, int v) { KeepChannel(picture, 0, v); }
void KeepGreen(Bitmap& picture, int v) { KeepChannel(picture, 1, v); }
void KeepBlue(Bitmap& picture, int v) { KeepChannel(picture, 2, v); }

void Lightness(Bitmap& picture, int v) {
  // v = 10 gives a = 50, so c = 0 becomes 50 and c = 255 stays 255.
  const int a = 5 * v;
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) table[c] = Clamp255(c + (a * (255 - c)) / 255);
  MapChannels(picture, table);
}

void Saturation(Bitmap& picture, int v) {
  // ((c − m)·v) div 255 for every difference c − m in −255..255.
  std::array<int, 511> scaled{};
  // Precomputed for each difference, so the pixel loop does no division; division truncates toward
  // zero, so d = −100, v = 5 gives −1.
  for (int d = -255; d <= 255; ++d) scaled[static_cast<std::size_t>(d + 255)] = (d * v) / 255;
  std::uint8_t* p = picture.Data();
  std::uint8_t* const end = p + ByteCount(picture);
  for (; p != end; p += 3) {
    // m is the pixel's own truncated mean; p[i] − m stays within −255..255, so the index is always
    // inside scaled.
    const int m = (p[0] + p[1] + p[2]) / 3;
    for (int i = 0; i < 3; ++i) {
      p[i] = Clamp255(m + scaled[static_cast<std::size_t>(p[i] - m + 255)]);
    }
  }
}

void SplitLight(Bitmap& picture, int v) {
  // A v of 0 or less returns before any table is built and leaves the picture unchanged.
  if (v <= 0) return;
  ChannelTable once{};
  for (int c = 0; c < 256; ++c) {
    const double light = 255.0 * std::sin((c / 255.0) * (std::numbers::pi / 2.0));
    // For example, c = 128 gives 255·sin(0.502·π/2) ≈ 180.9, which is stored as 181.
    once[c] = Clamp255(static_cast<int>(std::lround(light)));
  }
  ChannelTable table{};
  for (int c = 0; c < 256; ++c) {
    int value = c;
    // Feeding each entry through once v times composes the v steps, so the pass over the pixels is
    // one look-up per byte however large v is.
    for (int pass = 0; pass < v; ++pass) value = once[value];
    table[c] = static_cast<std::uint8_t>(value);
  }
  MapChannels(picture, table);
}

}  // namespace glintex::effects
