#pragma once
// Width and height of a picture as a file's header states them, and the size
// check every reader runs before it allocates anything.
#include <cstdint>
#include <string>
#include <string_view>

#include "picture/Bitmap.h"
#include "picture/PictureError.h"

namespace glintex {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Throws PictureError unless both sides are between 1 and Bitmap::kMaxSide.
// Takes 64-bit values so that header fields can be passed before narrowing.
inline PictureSize CheckedPictureSize(std::int64_t width, std::int64_t height,
                                      std::string_view source, std::string_view format) {
  if (width <= 0 || height <= 0) {
    throw PictureError(source, std::string(format) + " picture has no pixels (" +
                                   std::to_string(width) + " x " + std::to_string(height) + ")");
  }
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
    throw PictureError(source, std::string(format) + " picture is too large (" +
                                   std::to_string(width) + " x " + std::to_string(height) +
                                   "; at most " + std::to_string(Bitmap::kMaxSide) +
                                   " pixels a side)");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace glintex
