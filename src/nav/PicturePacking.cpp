#include "nav/PicturePacking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

#include "base/WorkFile.h"
#include "picture/PictureError.h"
#include "picture/PngEncoder.h"
#include "picture/WebpEncoder.h"

namespace fs = std::filesystem;

namespace glintex {
namespace {

std::string PictureFileName(const RenderedPicture& p, std::string_view extension) {
  std::string name = (p.over ? "over_" : "normal_") + p.number;
  if (p.density != 1) name += "@" + std::to_string(p.density) + "x";
  return name + std::string(extension);
}

// One byte per pixel, 255 opaque, for a sheet of many pictures: the
// picture's own alpha when it has one, else 0 where it shows its
// transparent colour (when it is marked transparent).
std::vector<std::uint8_t> AlphaOf(const RenderedPicture& p) {
  if (!p.alpha.empty()) return p.alpha;
  const Bitmap& picture = p.picture;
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
    const std::uint8_t* px = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, px += 3, ++i) {
      if (px[0] == r && px[1] == g && px[2] == b) alpha[i] = 0;
    }
  }
  return alpha;
}

}  // namespace

class PicturePacker::Writer {
 public:
  explicit Writer(PictureEncoding encoding) : encoding_(encoding) {}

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
  PngEncoder png_{PngEncoderOptions{.effort = PngEffort::Quick, .strategy = {}, .palette = true}};
  std::string bytes_;
};

// A sheet of the density being filled, made when its first picture comes.
struct PicturePacker::OpenSheet {
  Bitmap pixels;
  std::vector<std::uint8_t> alpha;
  int missing = 0;  // pictures still to come
};

bool NeedsPacking(PictureLayout layout, PictureEncoding encoding) {
  return layout != PictureLayout::Files || encoding != PictureEncoding::Png;
}

PicturePacker::PicturePacker(fs::path folder, std::vector<NavItem> entries,
                             std::vector<int> densities, PictureLayout layout,
                             PictureEncoding encoding)
    : folder_(std::move(folder)),
      entries_(std::move(entries)),
      densities_(std::move(densities)),
      layout_(layout),
      encoding_(encoding),
      writer_(std::make_unique<Writer>(encoding)) {}

PicturePacker::~PicturePacker() = default;

void PicturePacker::Begin(const RenderedSizes& sizes) {
  if (layout_ != PictureLayout::Sheet) return;
  const std::vector<SheetButton> buttons = BarSheetButtons(
      entries_, sizes.bar.width, sizes.bar.height, sizes.subMenu.width, sizes.subMenu.height);
  const int highest = densities_.empty() ? 1 : *std::max_element(densities_.begin(), densities_.end());
  sheetLayout_ = LayOutSheets(buttons, std::max(highest, 1));
  for (const SheetPlace& place : sheetLayout_.places) placeOf_[place.number] = place;
}

void PicturePacker::Take(const RenderedPicture& picture) {
  if (layout_ == PictureLayout::Files) {
    // Without an alpha plane the encoder clears the transparent colour itself.
    writer_->Write(folder_ / PictureFileName(picture, PictureExtension(encoding_)), picture.picture,
                   picture.alpha);
    return;
  }
  if (picture.density != density_) {
    // Every sheet of a density is written when its last picture comes, so
    // a new density finds none left open.
    density_ = picture.density;
    open_.assign(sheetLayout_.sheets.size(), OpenSheet{});
    for (const SheetPlace& place : sheetLayout_.places) {
      open_[static_cast<std::size_t>(place.sheet)].missing += 2;
    }
  }
  const auto found = placeOf_.find(picture.number);
  if (found == placeOf_.end()) throw std::logic_error("a picture of no button of the bar");
  const SheetPlace& place = found->second;
  OpenSheet& sheet = open_[static_cast<std::size_t>(place.sheet)];
  const int d = picture.density;
  if (sheet.pixels.Empty()) {
    const SheetSize& size = sheetLayout_.sheets[static_cast<std::size_t>(place.sheet)];
    // Space no picture covers is transparent black, which compresses best.
    sheet.pixels = Bitmap(size.width * d, size.height * d, 0x000000);
    sheet.alpha.assign(static_cast<std::size_t>(sheet.pixels.Width()) *
                           static_cast<std::size_t>(sheet.pixels.Height()),
                       0);
  }
  const std::vector<std::uint8_t> alpha = AlphaOf(picture);
  const Bitmap& from = picture.picture;
  const int left = (place.x + (picture.over ? place.width : 0)) * d;
  const int top = place.y * d;
  const int width = std::min(from.Width(), sheet.pixels.Width() - left);
  const int height = std::min(from.Height(), sheet.pixels.Height() - top);
  for (int y = 0; y < height; ++y) {
    std::memcpy(sheet.pixels.Row(top + y) + static_cast<std::size_t>(left) * 3, from.Row(y),
                static_cast<std::size_t>(width) * 3);
    std::memcpy(sheet.alpha.data() + static_cast<std::size_t>(top + y) * sheet.pixels.Width() + left,
                alpha.data() + static_cast<std::size_t>(y) * from.Width(),
                static_cast<std::size_t>(width));
  }
  if (--sheet.missing == 0) WriteSheet(place.sheet, d);
}

void PicturePacker::WriteSheet(int sheet, int density) {
  OpenSheet& open = open_[static_cast<std::size_t>(sheet)];
  writer_->Write(folder_ / SheetFileName(sheet, density, std::string(PictureExtension(encoding_))),
                 open.pixels, open.alpha);
  open = OpenSheet{};  // its memory goes now, not at the end of the density
}

void PicturePacker::Finish() {
  for (const OpenSheet& sheet : open_) {
    if (!sheet.pixels.Empty() || sheet.missing != 0) {
      throw std::logic_error("a sheet was left without all its pictures");
    }
  }
}

}  // namespace glintex
