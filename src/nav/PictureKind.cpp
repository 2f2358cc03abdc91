/*
 * Maps a file name to a picture kind by its last extension, lowering ASCII letters first, so
 * "A.PNG" gives 2.
 */
#include "nav/PictureKind.h"

#include <string>

namespace glintex {

int PictureKind(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.find_last_of("/\\");
  // A dot before the last slash or backslash lies in a folder name, so "x.d/file" has no extension
  // and gives 0.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return 0;
  std::string ext(fileName.substr(dot));
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (ext == ".bmp") return 3;
  if (ext == ".png") return 2;
  if (ext == ".jpg" || ext == ".jpeg") return 1;
  return 0;
}

}  // namespace glintex
