#pragma once
// The files of an exported page: the page itself and the bar's pictures in
// the picture folder beside it.
#include <filesystem>
#include <string_view>

namespace glintex {

// Writes `page` to `pageFile` atomically and durably, and links (or copies)
// the files of `renderedPicturesFolder` into `pictureFolder` while the page's flush waits
// on the disk. A page that cannot be written at all (say its folder is
// missing) throws std::runtime_error before any picture is placed; a page
// whose flush or rename fails throws after the pictures are placed, and the
// page's old file, if any, stays as it was.
void WritePageAndPictures(const std::filesystem::path& pageFile, std::string_view page,
                          const std::filesystem::path& renderedPicturesFolder,
                          const std::filesystem::path& pictureFolder);

}  // namespace glintex
