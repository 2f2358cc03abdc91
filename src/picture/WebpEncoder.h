#pragma once
// Lossless WebP for exported pictures: every pixel, and the colour under
// every fully transparent pixel, comes back exactly as given. Same input,
// same bytes: fixed settings, one thread, no metadata. Each picture is
// encoded twice, with settings that suit single buttons and picture sheets,
// and the smaller file kept.
#include <cstdint>
#include <span>
#include <string>

#include "picture/Bitmap.h"

namespace glintex {

// Returns the WebP file (RIFF, one VP8L chunk) of `picture`. The alpha is
// `alpha` when given: one byte per pixel, rows top-down, 255 opaque. Without
// it a picture marked transparent is clear (alpha 0) on its transparent
// colour and opaque elsewhere, and any other picture is written without
// alpha. Throws PictureError for an empty picture, a side above 16383 pixels
// (WebP's limit), an alpha of another size than width * height, or a failure
// of the encoder.
std::string EncodeWebpLossless(const Bitmap& picture, std::span<const std::uint8_t> alpha = {});

}  // namespace glintex
