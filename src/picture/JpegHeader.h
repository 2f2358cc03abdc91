#pragma once
// Finds the frame header (SOFn) of a JPEG stream by walking its markers, to
// learn the picture size without decoding. Reads the markers before the frame
// header and skips their contents; allocates nothing.
#include <istream>
#include <string_view>

#include "picture/PictureSize.h"

namespace glintex {

bool HasJpegSignature(std::string_view bytes);

// Throws PictureError naming `source` when the stream is not a JPEG, ends
// before its frame header, or states a size or kind the decoder refuses
// (12-bit, lossless, hierarchical, unusual component counts).
PictureSize ReadJpegSize(std::istream& in, std::string_view source);

}  // namespace glintex
