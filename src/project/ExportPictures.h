#pragma once
// How the modern markup's pictures are written: one file per picture or
// every picture of a density packed into a picture sheet, and as PNG or as
// lossless WebP. Settings of the program, kept in "glintex.cfg" beside the
// markup; the classic markup always writes PNG files.
#include <optional>
#include <string_view>

namespace glintex {

enum class PictureLayout { Files, Sheet };
enum class PictureEncoding { Png, Webp };

// "files" / "sheet" and "png" / "webp", as the settings file and the command
// line write them.
std::string_view PictureLayoutName(PictureLayout layout);
std::string_view PictureEncodingName(PictureEncoding encoding);
// The value a name stands for, without regard to letter case; nothing for
// any other text.
std::optional<PictureLayout> PictureLayoutFromName(std::string_view name);
std::optional<PictureEncoding> PictureEncodingFromName(std::string_view name);

// The file extension of the encoding: ".png" or ".webp".
std::string_view PictureExtension(PictureEncoding encoding);

}  // namespace glintex
