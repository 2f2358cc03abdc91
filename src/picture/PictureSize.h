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

// Largest picture any reader accepts, whatever its sides: 64 megapixels,
// 192 MB as 24-bit pixels. A button maker never needs more, and a small
// compressed file claiming more must not be able to exhaust the memory.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} << 20;

// All the memory one picture read from a file may take: its pixels and the
// decoder's own buffers.
inline constexpr std::uint64_t kMaxDecodeBytes = std::uint64_t{256} << 20;

// Throws PictureError unless both sides are between 1 and Bitmap::kMaxSide
// and the picture has at most kMaxPicturePixels pixels. Takes 64-bit values so
// that header fields can be passed before narrowing.
inline PictureSize CheckedPictureSize(std::int64_t width, std::int64_t height,
                                      std::string_view source, std::string_view format) {
  const std::string stated = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) {
    throw PictureError(source, std::string(format) + " picture has no pixels (" + stated + ")");
  }
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide || width * height > kMaxPicturePixels) {
    throw PictureError(source, std::string(format) + " picture is too large (" + stated +
                                   " pixels; at most " + std::to_string(Bitmap::kMaxSide) +
                                   " pixels a side and " + std::to_string(kMaxPicturePixels >> 20) +
                                   " megapixels in all)");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace glintex
