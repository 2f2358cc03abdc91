#pragma once
// JPEG pictures through libjpeg(-turbo)'s IJG interface.
#include <string>
#include <string_view>

#include "picture/Bitmap.h"

namespace glintex {

// Decodes greyscale, YCbCr/RGB and CMYK/YCCK pictures into 24-bit RGB; CMYK
// is converted without a colour profile (Adobe files store it inverted). A
// stream that ends early is an error, as are more than 500 progressive scans.
// Throws PictureError naming `source`; the size is checked before allocation.
Bitmap DecodeJpeg(std::string_view bytes, std::string_view source = {});

// Encodes with the encoder's default settings (quality 75, 4:2:0). Throws
// PictureError for an empty picture.
std::string EncodeJpeg(const Bitmap& picture);

}  // namespace glintex
