#pragma once
// The pictures of a modern export in the form the chosen layout and encoding
// ask for, taken straight from the renderer (ButtonRenderer.h) so no picture
// is written twice: files as WebP are each written as lossless WebP; sheets
// get every picture of a density placed where the layout says
// (PictureSheet.h) and are written as PNG or WebP once all their pictures
// are in. Each picture's alpha (or transparent colour) becomes the file's
// real transparency, which one sheet of many pictures needs. Files as PNG
// need no packer: the renderer writes them itself.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nav/ButtonRenderer.h"
#include "nav/PictureSheet.h"
#include "project/ExportPictures.h"
#include "project/NavItem.h"

namespace glintex {

// Whether pictures of `layout` and `encoding` need a packer.
bool NeedsPacking(PictureLayout layout, PictureEncoding encoding);

// Give it to ButtonRenderOptions::sink. Take and Finish throw
// std::runtime_error (PictureError, FileError) naming the file when a
// picture cannot be written; what was written before stays, as with files.
class PicturePacker final : public RenderedPictureSink {
 public:
  PicturePacker(std::filesystem::path folder, std::vector<NavItem> entries,
                std::vector<int> densities, PictureLayout layout, PictureEncoding encoding);
  ~PicturePacker() override;

  void Begin(const RenderedSizes& sizes) override;
  void Take(const RenderedPicture& picture) override;
  void Finish() override;

 private:
  class Writer;
  struct OpenSheet;

  void WriteSheet(int sheet, int density);

  std::filesystem::path folder_;
  std::vector<NavItem> entries_;
  std::vector<int> densities_;
  PictureLayout layout_;
  PictureEncoding encoding_;
  std::unique_ptr<Writer> writer_;
  SheetLayout sheetLayout_;
  std::map<std::string, SheetPlace> placeOf_;  // by button number
  std::vector<OpenSheet> open_;                // the sheets of the density being filled
  int density_ = 0;
};

}  // namespace glintex
