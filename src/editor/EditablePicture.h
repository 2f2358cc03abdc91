#pragma once
// Reading a picture file for the editor with a memory limit. The picture
// readers accept sides up to 16384 pixels (805 MB for one picture); the
// editor holds the picture several times over (EditedPicture, its commit
// copy, the preview), so it refuses anything above kMaxEditablePixels before
// a pixel is decoded.
#include <cstdint>
#include <filesystem>

#include "picture/Bitmap.h"
#include "picture/PictureFile.h"

namespace glintex {

// 4096 x 4096 pixels: 48 MB for one copy.
inline constexpr std::int64_t kMaxEditablePixels = std::int64_t{4096} * 4096;

// Reads the header first and throws std::runtime_error ("... is too large to
// edit: W x H pixels ...") when the picture has more than kMaxEditablePixels;
// otherwise reads the picture. Throws PictureError for an unreadable file.
Bitmap ReadEditablePicture(const std::filesystem::path& path);

}  // namespace glintex
