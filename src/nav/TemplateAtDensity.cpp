#include "nav/TemplateAtDensity.h"

#include <stdexcept>
#include <system_error>

#include "generator/Gradient.h"
#include "picture/Canvas.h"
#include "picture/PictureFile.h"

namespace glintex {
namespace {

Bitmap Enlarged(const Bitmap& picture, int width, int height) {
  Bitmap out;
  // Nearest-neighbour at a whole multiple repeats every pixel density times.
  if (!StretchToSize(picture, width, height, out)) {
    throw std::runtime_error("a button picture cannot be enlarged");
  }
  return out;
}

// The denser picture beside the template, at the density's size, or nothing.
std::optional<Bitmap> DenserPicture(const TemplateSource& source, int density, int width,
                                    int height) {
  if (source.file.empty()) return std::nullopt;
  const std::filesystem::path file = DenserFile(source.file, density);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  Bitmap picture = ReadPicture(file);
  picture.SetTransparent(false);
  if (picture.Width() == width && picture.Height() == height) return picture;
  return Enlarged(picture, width, height);
}

}  // namespace

std::filesystem::path DenserFile(const std::filesystem::path& file, int density) {
  std::filesystem::path denser = file;
  denser.replace_filename(file.stem().string() + "@" + std::to_string(density) + "x" +
                          file.extension().string());
  return denser;
}

bool UsesDesign(const TemplateSource& source) {
  return source.design && source.design->width == source.picture.Width() &&
         source.design->height == source.picture.Height();
}

DenseTemplate TemplateAtDensity(const TemplateSource& source, int density, bool transparent) {
  if (density < 1 || density > kHighestDensity) throw std::invalid_argument("density must be 1 to 3");
  DenseTemplate dense;
  dense.density = density;
  const int width = source.picture.Width() * density;
  const int height = source.picture.Height() * density;
  if (UsesDesign(source)) {
    Gradient gradient;
    PaintButtonScratch scratch;
    Bitmap painted = PaintButtonAt(*source.design, density, gradient, scratch);
    // At 1x the template's own pixels are drawn on, as they always were.
    dense.picture = density == 1 ? source.picture : std::move(painted);
    if (transparent) {
      dense.outside = OutsideCorners(scratch);
      dense.outsideColor = source.design->background;
    }
    return dense;
  }
  Color key = source.declaredTransparentColor.value_or(kNoColor);
  if (density == 1) {
    dense.picture = source.picture;
  } else if (std::optional<Bitmap> denser = DenserPicture(source, density, width, height)) {
    dense.picture = std::move(*denser);
  } else {
    dense.picture = Enlarged(source.picture, width, height);
  }
  if (!transparent) return dense;
  // The colour a template declares, else its pixel (1, 1); a denser
  // picture's pixel (1, 1) lies at (density, density).
  if (key == kNoColor && dense.picture.Contains(density, density)) {
    key = dense.picture.Pixel(density, density);
  }
  if (key != kNoColor) dense.background = FindBackground(dense.picture, key);
  return dense;
}

void MakeTemplateBackgroundTransparent(Bitmap& picture, const DenseTemplate& dense) {
  if (!dense.outside.empty()) {
    MakeOutsideTransparent(picture, dense.picture, dense.outside, dense.outsideColor);
  } else {
    MakeBackgroundTransparent(picture, dense.background);
  }
}

}  // namespace glintex
