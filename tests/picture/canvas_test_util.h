/*
 * Converts between small text pictures and Bitmaps, so canvas tests can state the output they
 * expect as rows of characters and compare it with what was drawn. FromArt and ToArt go through
 * ColorOf and CharOf. SamePicture compares two Bitmaps and explains a mismatch in both numbers and
 * art, and MatchesArt joins FromArt with SamePicture. Noise makes seeded filler pictures that come
 * out the same on every run.
 */
#pragma once
// Tiny pictures written as text for canvas tests: one character per pixel.
// '.' white, '#' black, 'R' red, 'G' green, 'B' blue, 'Y' yellow; any other
// colour prints as '?'.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex::testing_art {

// Any character outside the table, '.' included, gives white. 'R' gives 0x0000FF and 'B' gives
// 0xFF0000, so these values keep red in the low byte.
inline Color ColorOf(char c) {
  switch (c) {
    case '#': return 0x000000;
    case 'R': return 0x0000FF;
    case 'G': return 0x00FF00;
    case 'B': return 0xFF0000;
    case 'Y': return 0x00FFFF;
    default: return 0xFFFFFF;
  }
}

inline char CharOf(Color c) {
  // Tries each known character in turn, so only the six listed colours round-trip; every other
  // colour falls through to '?'.
  for (const char ch : std::string(".#RGBY")) {
    if (ColorOf(ch) == c) return ch;
  }
  return '?';
}

inline Bitmap FromArt(const std::vector<std::string>& rows) {
  // Width comes from the first row, so every row must be at least that long; an empty list gives a
  // 0 x 0 Bitmap.
  Bitmap b(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, ColorOf(rows[y][x]));
  }
  return b;
}

inline std::string ToArt(const Bitmap& b) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) s += CharOf(b.Pixel(x, y));
    s += '\n';
  }
  return s;
}

// Equal pictures, or a failure that lists the first differing pixels.
inline ::testing::AssertionResult SamePicture(const Bitmap& actual, const Bitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height()
                                         << ", expected " << expected.Width() << "x"
                                         << expected.Height();
  }
  std::ostringstream diffs;
  int count = 0;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) == expected.Pixel(x, y)) continue;
      // Every differing pixel is counted, but only the first five in row order are listed.
      if (++count <= 5) {
        diffs << "  (" << x << ", " << y << "): 0x" << std::hex << actual.Pixel(x, y)
              << ", expected 0x" << expected.Pixel(x, y) << std::dec << "\n";
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << count << " pixels differ, first:\n" << diffs.str();
  // Art is added only when the picture is at most 64 pixels each way; the expected picture has the
  // same size by this point.
  if (actual.Width() <= 64 && actual.Height() <= 64) {
    failure << "actual:\n" << ToArt(actual) << "expected:\n" << ToArt(expected);
  }
  return failure;
}

inline ::testing::AssertionResult MatchesArt(const Bitmap& actual,
                                             const std::vector<std::string>& expected) {
  return SamePicture(actual, FromArt(expected));
}

// A picture of varied colours, the same for the same seed.
inline Bitmap Noise(int width, int height, unsigned seed) {
  Bitmap b(width, height);
  // Seed 0 gives state 1, and the first step makes 1015568748; shifting by 8 stores 3967065, so
  // each colour has at most 24 bits and its top byte is zero.
  unsigned state = seed * 2654435761u + 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      b.SetPixel(x, y, state >> 8);
    }
  }
  return b;
}

}  // namespace glintex::testing_art
