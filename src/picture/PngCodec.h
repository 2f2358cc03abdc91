#pragma once
// PNG pictures: read through libpng, written by PngEncoder.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "picture/Bitmap.h"

namespace glintex {

// Decodes a PNG of any colour type, bit depth and interlacing into a 24-bit
// picture: 16-bit samples are scaled to 8 bits, alpha is composited over white.
// A transparent colour (tRNS in the standard form, or three bytes in a
// truecolour file) comes back as the picture's fixed transparent colour.
// Throws PictureError naming `source` for damaged, truncated or oversized data;
// the size is checked before the picture is allocated.
Bitmap DecodePng(std::string_view bytes, std::string_view source = {});

// Encodes as small as PngEncoder can (PngEffort::Smallest): 8-bit truecolour
// or a palette, whichever is smaller; a picture marked transparent keeps its
// TransparentColor() (a tRNS sample, or the palette's one entry of alpha 0).
// `alpha`, when given, is one byte per pixel and is written as the picture's
// alpha in place of a transparent colour (RGBA, or a palette with alpha).
// Throws PictureError for an empty picture or an alpha plane of the wrong size.
std::string EncodePng(const Bitmap& picture, std::span<const std::uint8_t> alpha = {});

}  // namespace glintex
