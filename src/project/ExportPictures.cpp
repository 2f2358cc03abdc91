/*
 * Maps picture layouts and encodings to and from their setting names and gives each encoding's
 * file extension; parsing ignores ASCII case and returns nothing for an unknown name.
 */
#include "project/ExportPictures.h"

#include "base/TextEncoding.h"

namespace glintex {

std::string_view PictureLayoutName(PictureLayout layout) {
  // Any value other than Sheet is named "files", and likewise any encoding other than Webp is
  // named "png".
  return layout == PictureLayout::Sheet ? "sheet" : "files";
}

std::string_view PictureEncodingName(PictureEncoding encoding) {
  return encoding == PictureEncoding::Webp ? "webp" : "png";
}

std::optional<PictureLayout> PictureLayoutFromName(std::string_view name) {
  // "Sheet" and "SHEET" both give Sheet; surrounding blanks are not trimmed, so " sheet" gives
  // nothing.
  const std::string lower = AsciiLowercase(name);
  if (lower == "files") return PictureLayout::Files;
  if (lower == "sheet") return PictureLayout::Sheet;
  return std::nullopt;
}

std::optional<PictureEncoding> PictureEncodingFromName(std::string_view name) {
  const std::string lower = AsciiLowercase(name);
  if (lower == "png") return PictureEncoding::Png;
  if (lower == "webp") return PictureEncoding::Webp;
  return std::nullopt;
}

std::string_view PictureExtension(PictureEncoding encoding) {
  return encoding == PictureEncoding::Webp ? ".webp" : ".png";
}

}  // namespace glintex
