#include "nav/PicturePacking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include "base/FileError.h"
#include "base/WorkFile.h"
#include "nav/PictureSheet.h"
#include "picture/PictureError.h"
#include "picture/PictureFile.h"
#include "picture/PngEncoder.h"
#include "picture/WebpEncoder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

std::string RenderedName(const std::string& stem, int density, std::string_view extension) {
  std::string name = stem;
  if (density != 1) name += "@" + std::to_string(density) + "x";
  return name + std::string(extension);
}

// One byte per pixel: 0 where the picture shows its transparent colour
// (when it is marked transparent), 255 elsewhere.
std::vector<std::uint8_t> AlphaOf(const Bitmap& picture) {
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(picture.Width()) *
                                      static_cast<std::size_t>(picture.Height()),
                                  255);
  if (!picture.Transparent()) return alpha;
  const Color key = picture.TransparentColor();
  const auto r = static_cast<std::uint8_t>(RedOf(key));
  const auto g = static_cast<std::uint8_t>(GreenOf(key));
  const auto b = static_cast<std::uint8_t>(BlueOf(key));
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3, ++i) {
      if (p[0] == r && p[1] == g && p[2] == b) alpha[i] = 0;
    }
  }
  return alpha;
}

class PictureWriter {
 public:
  explicit PictureWriter(PictureEncoding encoding) : encoding_(encoding) {}

  void Write(const fs::path& file, const Bitmap& picture, std::span<const std::uint8_t> alpha) {
    try {
      if (encoding_ == PictureEncoding::Webp) {
        bytes_ = EncodeWebpLossless(picture, alpha);
      } else {
        png_.Encode(picture, bytes_, alpha);
      }
    } catch (const PictureError& e) {
      throw PictureError(file.string(), e.what());
    }
    WriteWorkFile(file, bytes_);
  }

 private:
  PictureEncoding encoding_;
  // Sheets are large: the quick effort keeps an export of many buttons fast.
  PngEncoder png_{PngEncoderOptions{PngEffort::Quick}};
  std::string bytes_;
};

// A single file a sheet or a WebP replaced. One left behind would be
// exported beside its replacement, so a failure stops the export.
void RemoveRendered(const fs::path& file) {
  std::error_code ec;
  if (!fs::remove(file, ec) && ec) throw FileError("cannot remove", file, ec.value());
}

// Every rendered PNG written again as WebP, its transparent colour as alpha.
void WriteFilesAsWebp(const fs::path& folder, const std::vector<SheetButton>& buttons,
                      const std::vector<int>& densities) {
  PictureWriter writer(PictureEncoding::Webp);
  for (const SheetButton& button : buttons) {
    for (const char* state : {"normal_", "over_"}) {
      for (const int d : densities) {
        const fs::path png = folder / RenderedName(state + button.number, d, ".png");
        const Bitmap picture = ReadPicture(png);
        writer.Write(folder / RenderedName(state + button.number, d, ".webp"), picture,
                     AlphaOf(picture));
        RemoveRendered(png);
      }
    }
  }
}

// Copies `picture` into `sheet` at (left, top), its alpha into `sheetAlpha`.
void Place(const Bitmap& picture, int left, int top, Bitmap& sheet,
           std::vector<std::uint8_t>& sheetAlpha) {
  const std::vector<std::uint8_t> alpha = AlphaOf(picture);
  const int width = std::min(picture.Width(), sheet.Width() - left);
  const int height = std::min(picture.Height(), sheet.Height() - top);
  for (int y = 0; y < height; ++y) {
    std::memcpy(sheet.Row(top + y) + static_cast<std::size_t>(left) * 3, picture.Row(y),
                static_cast<std::size_t>(width) * 3);
    std::memcpy(sheetAlpha.data() + static_cast<std::size_t>(top + y) * sheet.Width() + left,
                alpha.data() + static_cast<std::size_t>(y) * picture.Width(),
                static_cast<std::size_t>(width));
  }
}

void WriteSheets(const fs::path& folder, const std::vector<SheetButton>& buttons,
                 const std::vector<int>& densities, PictureEncoding encoding) {
  const int highest = *std::max_element(densities.begin(), densities.end());
  const SheetLayout layout = LayOutSheets(buttons, highest);
  PictureWriter writer(encoding);
  const std::string extension(PictureExtension(encoding));
  for (const int d : densities) {
    for (int s = 0; s < static_cast<int>(layout.sheets.size()); ++s) {
      const SheetSize& size = layout.sheets[static_cast<std::size_t>(s)];
      // Space no picture covers is transparent black, which compresses best.
      Bitmap sheet(size.width * d, size.height * d, 0x000000);
      std::vector<std::uint8_t> alpha(
          static_cast<std::size_t>(sheet.Width()) * static_cast<std::size_t>(sheet.Height()), 0);
      std::vector<fs::path> placed;
      for (const SheetPlace& place : layout.places) {
        if (place.sheet != s) continue;
        for (const bool over : {false, true}) {
          const fs::path png =
              folder / RenderedName((over ? "over_" : "normal_") + place.number, d, ".png");
          Place(ReadPicture(png), (place.x + (over ? place.width : 0)) * d, place.y * d, sheet,
                alpha);
          placed.push_back(png);
        }
      }
      writer.Write(folder / SheetFileName(s, d, extension), sheet, alpha);
      for (const fs::path& png : placed) RemoveRendered(png);
    }
  }
}

}  // namespace

void PackRenderedPictures(const std::string& renderedPicturesFolder,
                          const std::vector<NavItem>& entries, const RenderedSizes& sizes,
                          const std::vector<int>& densities, PictureLayout layout,
                          PictureEncoding encoding) {
  if (layout == PictureLayout::Files && encoding == PictureEncoding::Png) return;
  if (entries.empty() || densities.empty()) return;
  const std::vector<SheetButton> buttons =
      BarSheetButtons(entries, sizes.bar.width, sizes.bar.height, sizes.subMenu.width,
                      sizes.subMenu.height);
  if (layout == PictureLayout::Files) {
    WriteFilesAsWebp(renderedPicturesFolder, buttons, densities);
  } else {
    WriteSheets(renderedPicturesFolder, buttons, densities, encoding);
  }
}

}  // namespace glintex
