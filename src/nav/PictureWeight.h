#pragma once
// What a visitor downloads for a bar's pictures: on a screen of density d
// the browser takes, for each picture, the file of the smallest exported
// density at or above d (the largest there is when none is), as srcset and
// image-set() choose. Reported beside the export options so the user sees
// what a choice weighs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace glintex {

struct PictureWeight {
  int density = 1;          // of the visitor's screen
  std::uintmax_t bytes = 0;  // the pictures' files together
  int pictures = 0;          // how many files (requests)
  bool operator==(const PictureWeight&) const = default;
};

// The weight on screens of density 1, 2 and 3 of the exported pictures in
// `folder` (the names IsExportedFileName accepts, the style sheet left out);
// nothing for a folder without pictures.
std::vector<PictureWeight> WeighPictures(const std::filesystem::path& folder);

// "12.3 KB" style: bytes below 1000 as bytes, else kilobytes with one
// decimal (1000 bytes a kilobyte, as browsers' tools count).
std::string ByteCountText(std::uintmax_t bytes);

}  // namespace glintex
