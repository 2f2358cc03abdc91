#pragma once
// PNG pictures through libpng.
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

// Encodes as 8-bit truecolour; a picture marked transparent gets a tRNS chunk
// holding its TransparentColor() as three 16-bit samples. Throws PictureError
// for an empty picture.
std::string EncodePng(const Bitmap& picture);

}  // namespace glintex
