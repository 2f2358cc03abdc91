#pragma once
// Small pictures for the effect tests, and a picture comparison that prints
// the first pixels that differ.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "picture/Bitmap.h"

namespace glintex::effects {

// A picture from colours given row by row.
inline Bitmap Picture(int width, int height, const std::vector<Color>& colours) {
  Bitmap b(width, height);
  for (int i = 0; i < width * height; ++i) {
    b.SetPixel(i % width, i / width, colours[static_cast<std::size_t>(i)]);
  }
  return b;
}

// A grey picture (red = green = blue) from values given row by row.
inline Bitmap GreyPicture(int width, int height, const std::vector<int>& greys) {
  std::vector<Color> colours;
  for (const int g : greys) colours.push_back(MakeColor(g, g, g));
  return Picture(width, height, colours);
}

// Every colour a different mix of the three channels.
inline Bitmap Sample(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, y, MakeColor((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256,
                                 (255 - x * 19 - y * 7 + 1024) % 256));
    }
  }
  return b;
}

inline std::string ColourText(Color c) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

inline ::testing::AssertionResult SamePicture(const Bitmap& actual, const Bitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << " x " << actual.Height() << ", expected "
           << expected.Width() << " x " << expected.Height();
  }
  int differing = 0;
  std::string first;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) == expected.Pixel(x, y)) continue;
      if (++differing <= 5) {
        first += "\n  (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                 ColourText(actual.Pixel(x, y)) + ", expected " +
                 ColourText(expected.Pixel(x, y));
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ; the first:" << first;
}

}  // namespace glintex::effects
