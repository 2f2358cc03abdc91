#pragma once
// The front door to picture files. Reading decides the format from the
// file's first bytes, never from its name; writing decides it from the
// extension. Every reader checks sizes before allocating and throws
// PictureError (a std::runtime_error) whose message names the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/AtomicFile.h"
#include "picture/Bitmap.h"
#include "picture/PictureSize.h"

namespace glintex {

enum class PictureFormat { Png, Bmp, Jpeg };

// The format announced by the first bytes, or nothing.
std::optional<PictureFormat> SniffPictureFormat(std::string_view firstBytes);

// The format a file name announces by its ending: .png, .bmp, .jpg and .jpeg,
// in any letter case (a name that is only the ending counts); nothing for
// other names.
std::optional<PictureFormat> PictureFormatFromExtension(const std::filesystem::path& path);

// Decodes PNG, BMP or JPEG data held in memory. `source` names it in errors.
Bitmap DecodePicture(std::string_view bytes, std::string_view source = {});

// Reads a whole picture file; std::runtime_error when it cannot be read.
Bitmap ReadPicture(const std::filesystem::path& path);

// Reads only the header (PNG IHDR, BMP headers, JPEG markers up to SOFn) and
// returns the size it states. Throws PictureError for a damaged header or a
// picture the readers would refuse by its header alone.
PictureSize ReadPictureSize(const std::filesystem::path& path);

std::string EncodePicture(const Bitmap& picture, PictureFormat format);

// Encodes by the extension of `path` and writes atomically: on any failure
// the old file, if any, is left as it was. Throws PictureError for an
// unknown extension or an empty picture, std::runtime_error for I/O errors.
// WriteMode::WorkFile is for pictures of the work folders (see AtomicFile.h).
void WritePicture(const std::filesystem::path& path, const Bitmap& picture,
                  WriteMode mode = WriteMode::Durable);

}  // namespace glintex
