#include "nav/TemplateAtDensity.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "generator/Gradient.h"
#include "picture/Canvas.h"
#include "picture/PictureFile.h"
#include "picture/PictureSize.h"

namespace glintex {
namespace {

// A denser picture takes at most a quarter of the pixels a picture from
// outside may have, so both templates and the two pictures drawn from them
// stay within the memory an export may use. A button is never near it
// (200 x 150 at 3x is 0.3 megapixels); a huge picture chosen as a template is.
constexpr std::int64_t kMaxDensePixels = kMaxPicturePixels / 4;

void CheckDenseSize(const TemplateSource& source, std::int64_t width, std::int64_t height,
                    int density) {
  if (width * height <= kMaxDensePixels) return;
  const std::string name = source.file.empty() ? "a template" : "\"" + source.file.string() + "\"";
  throw std::runtime_error("The picture " + name + " is too large to be drawn at " +
                           std::to_string(density) + "x (" + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels).");
}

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
  const std::int64_t wide = std::int64_t{source.picture.Width()} * density;
  const std::int64_t high = std::int64_t{source.picture.Height()} * density;
  if (density > 1) CheckDenseSize(source, wide, high, density);
  const int width = static_cast<int>(wide);
  const int height = static_cast<int>(high);
  if (UsesDesign(source)) {
    Gradient gradient;
    PaintButtonScratch scratch;
    if (transparent && HasRoundedCorners(*source.design)) {
      // Painted again at 1x too: the template's own corners mix in its
      // background, which would show as a light or dark fringe on the page.
      ButtonWithAlpha painted = PaintButtonWithAlpha(*source.design, density, gradient, scratch);
      dense.picture = std::move(painted.picture);
      dense.alpha = std::move(painted.alpha);
      return dense;
    }
    // Square corners (or opaque pictures): every pixel belongs to the
    // button, so nothing turns transparent. At 1x the template's own pixels
    // are drawn on, as they always were.
    dense.picture = density == 1 ? source.picture
                                 : PaintButtonAt(*source.design, density, gradient, scratch);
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

std::vector<std::uint8_t> MakeTemplateBackgroundTransparent(Bitmap& picture,
                                                           const DenseTemplate& dense) {
  if (!dense.alpha.empty()) {
    if (picture.Width() != dense.picture.Width() || picture.Height() != dense.picture.Height()) {
      return {};
    }
    std::vector<std::uint8_t> alpha = dense.alpha;
    const std::uint8_t* p = picture.Data();
    const std::uint8_t* t = dense.picture.Data();
    for (std::size_t i = 0; i < alpha.size(); ++i, p += 3, t += 3) {
      if (p[0] != t[0] || p[1] != t[1] || p[2] != t[2]) alpha[i] = 255;
    }
    return alpha;
  }
  MakeBackgroundTransparent(picture, dense.background);
  return {};
}

}  // namespace glintex
