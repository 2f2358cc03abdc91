#pragma once
// Windows bitmap files, read and written by hand.
#include <string>
#include <string_view>

#include "picture/Bitmap.h"

namespace glintex {

// Reads 1, 4, 8, 24 and 32-bit uncompressed bitmaps (32-bit also with the
// standard bit-field masks; an alpha mask is composited over white), bottom-up
// or top-down. RLE, 16-bit and other kinds are refused. Throws PictureError
// naming `source`; the pixel data is checked to be present before allocation.
Bitmap DecodeBmp(std::string_view bytes, std::string_view source = {});

// Encodes as a 24-bit bottom-up bitmap with a 40-byte info header, rows padded
// to 4 bytes. Throws PictureError for an empty picture.
std::string EncodeBmp(const Bitmap& picture);

}  // namespace glintex
