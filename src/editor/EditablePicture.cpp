/*
 * Checks a picture's size from its header before decoding any pixel, so a picture over
 * kMaxEditablePixels fails with a message naming its size instead of being loaded.
 */
#include "editor/EditablePicture.h"

#include <stdexcept>
#include <string>

namespace glintex {
namespace {

std::string TooLargeToEditMessage(const std::string& source, int width, int height) {
  // An empty path string names the picture generically rather than as empty quotes.
  std::string text = source.empty() ? "The picture" : "\"" + source + "\"";
  return text + " is too large to edit: " + std::to_string(width) + " x " +
         std::to_string(height) + " pixels (at most " + std::to_string(kMaxEditablePixels) +
         " pixels, such as 4096 x 4096)";
}

}  // namespace

Bitmap ReadEditablePicture(const std::filesystem::path& path) {
  const PictureSize size = ReadPictureSize(path);
  // The product is taken in 64 bits so that large header sides cannot overflow int.
  if (std::int64_t{size.width} * size.height > kMaxEditablePixels) {
    throw std::runtime_error(TooLargeToEditMessage(path.string(), size.width, size.height));
  }
  return ReadPicture(path);
}

}  // namespace glintex
