#pragma once
// The last step of rendering a modern export: the pictures in the rendered
// pictures folder become what the chosen layout and encoding ask for. Files
// as PNG stay as rendered; files as WebP are each written again as lossless
// WebP; sheets pack every picture of a density into its sheets
// (PictureSheet.h) as PNG or WebP. Each picture's transparent colour becomes
// real transparency, which one sheet of many pictures needs. The single
// files a sheet or a WebP replaces are removed.
#include <string>
#include <vector>

#include "nav/ButtonRenderer.h"
#include "project/ExportPictures.h"
#include "project/NavItem.h"

namespace glintex {

// Throws std::runtime_error (PictureError, FileError) naming the file when
// a picture cannot be read or written.
void PackRenderedPictures(const std::string& renderedPicturesFolder,
                          const std::vector<NavItem>& entries, const RenderedSizes& sizes,
                          const std::vector<int>& densities, PictureLayout layout,
                          PictureEncoding encoding);

}  // namespace glintex
