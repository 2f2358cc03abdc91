#pragma once
// The files of an exported bar: its pictures and style sheet in the picture
// folder, and the page beside it. An export puts them in place all at once
// or not at all, and touches no other file in the picture folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace glintex {

// True for the names an export writes into a picture folder, and so the
// only ones it ever replaces or removes there: "normal_N.png" and
// "over_N.png" (N an entry's number, from 0), "normal_N_M.png" and
// "over_N_M.png" for its sub-entry M, the picture sheets "sheet_K.png",
// each also with "@2x" or "@3x" before the extension and with ".webp" for
// ".png", and the modern markup's style sheet.
bool IsExportedFileName(std::string_view name);

// How many of the files in `folder` are exported pictures (every name
// IsExportedFileName accepts but the style sheet); 0 for a missing folder.
std::size_t CountExportedPictures(const std::filesystem::path& folder);

// A complete page to write beside the picture folder.
struct ExportedPage {
  std::filesystem::path file;
  std::string text;
};

// Puts the exported files of `renderedPicturesFolder` in place of those in
// `pictureFolder` (made when missing) with one atomic step, carrying every
// other entry of the picture folder over unchanged; then writes `page`, if
// given, atomically. What killed runs left behind is removed first.
// Throws std::runtime_error naming the file and the reason; the page and
// the picture folder are then exactly as they were.
void PlaceExport(const std::filesystem::path& renderedPicturesFolder,
                 const std::filesystem::path& pictureFolder, const ExportedPage* page = nullptr);

}  // namespace glintex
